#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/event.h"
#include "base/guard.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class Button;
class CanvasGroup;
class Image;
class Node;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::liveops {

class LiveOpsController;
class LiveOpsResourceManager;
struct LiveOpsLevel;

/// Where the bubble points: a level, its cell, the part of the cell it sits above, and the area it must stay inside.
struct LevelPreviewData {
  LevelPreviewData(const LiveOpsLevel* level, base::Ref<engine::Node> target, base::Ref<engine::Node> area,
                   base::Ref<engine::Node> additionalTarget, float scale, bool isNewLevel)
      : Level(level),
        Target(target),
        AdditionalTarget(additionalTarget),
        AreaRt(area),
        Scale(scale),
        IsNewLevel(isNewLevel) {}

  const LiveOpsLevel* Level = nullptr;
  base::Ref<engine::Node> Target;
  /// The bubble sits above it and the arrow points at it: the level's icon for a new level, else its progress bar.
  base::Ref<engine::Node> AdditionalTarget;
  /// The bubble's parent, whose width it stays inside.
  base::Ref<engine::Node> AreaRt;
  float Scale = 1;
  bool IsNewLevel = false;
  bool IsSubscribed = false;

  bool operator==(const LevelPreviewData& other) const {
    return Level == other.Level && Target.Get() == other.Target.Get() &&
           AdditionalTarget.Get() == other.AdditionalTarget.Get() && AreaRt.Get() == other.AreaRt.Get() &&
           Scale == other.Scale && IsNewLevel == other.IsNewLevel;
  }
};

/// A bubble above the selected level with its picture and an arrow at the level's cell; tapped, it plays the level.
/// New data waits until `ChangeView`, which fades the old picture out and the new one in.
///
///     - LiveOpsInPackPreviewController: {arrow: arrow, previewImage: picture, canvasGroup: ., button: .}
class LiveOpsLevelPreviewController : public engine::Component {
 public:
  static constexpr float _epsilon = 0.001f;

  void Describe(base::Fields& fields) override;

  /// Keeps the data to show next; nothing moves until `ChangeView`.
  virtual void SetData(const LiveOpsLevel* level, base::Ref<engine::Node> parent, base::Ref<engine::Node> target,
                       base::Ref<engine::Node> additionalTarget, float scale, bool isNewLevel);
  /// Shows the data kept by `SetData`, fading out and in when animated.
  void ChangeView(bool animated, base::Action callback);
  /// Ignored while new data waits for `ChangeView`.
  void ShowAnimation(bool animated, base::Action callback, float delay);
  void HideAnimation(bool animated, base::Action callback);
  /// Takes the module's controller, whose level pack it shows, and hides the bubble at once; the screen calls it each
  /// time it shows.
  void Initialize(base::Ref<LiveOpsController> controller);
  void OnScreenShow(engine::Node& screen);
  /// Forgets what it showed and unloads the pictures.
  void OnScreenHide();

  /// True as soon as a show is asked for.
  bool IsShown() const;
  /// The stage of the level shown, or -1.
  std::int32_t Stage() const;
  const LiveOpsLevel* Level() const;
  base::Event<>& onClick() { return _onClick; }
  const std::optional<LevelPreviewData>& Current() const { return _current; }
  /// Places the bubble now and again in the next two frames, for layouts that settle late.
  virtual void UpdatePosition();

 protected:
  virtual void SetPreviewData() {}
  virtual void UnloadPreviews() {}
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

  base::Ref<engine::Image> _previewImage;
  base::Ref<LiveOpsController> _liveOpsController;

 private:
  void ChangeViewInternal();
  void SetPosition();
  void SetAlpha(bool show, bool animated, float delay, base::Action callback);

  base::Ref<engine::Node> _arrowRt;
  base::Ref<engine::CanvasGroup> _canvasGroup;
  base::Ref<engine::Button> _button;
  float _hideDuration = 0.2f;
  float _showDuration = 0.33f;
  float _offsetClean = 4;
  float _offsetWithProgress = 2;
  /// The cell scale at which the bubble has its template's size; above it the bubble grows in step. 0 keeps it fixed.
  float _sizeAtCellScale = 0;
  std::optional<LevelPreviewData> _current;
  std::optional<LevelPreviewData> _target;
  engine::Tween _alphaTween;
  float _alpha = 0;
  bool _isDirty = false;
  bool _isInitialized = false;
  base::Event<> _onClick;
};

/// Fills the bubble with the level's picture "preview/<level id>" from the event's level pack (`LevelPreviewName`).
class LiveOpsInPackPreviewController final : public LiveOpsLevelPreviewController {
 protected:
  void SetPreviewData() override;
  void UnloadPreviews() override;

 private:
  std::vector<base::Ref<engine::Sprite>> _previewSprites;
};

}  // namespace tessaly::liveops
