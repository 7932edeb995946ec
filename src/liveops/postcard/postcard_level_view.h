#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "liveops/model/live_ops_level_progress.h"

namespace tessaly::engine {
class Button;
class Image;
}  // namespace tessaly::engine
namespace tessaly::ui {
class RoundedProgressBar;
}

namespace tessaly::liveops {

class PostcardLevelViewSettings;
class PostcardStageView;

/// One level's piece of a postcard: a coloured tile over the picture, gone once the level is won, so that the
/// postcard shows through piece by piece. A level in progress shows its progress in a ring.
///
///     - PostcardLevelView: {viewSettings: postcard_level_view_settings, levelAllGO: level, border: level/border,
///                           backgroundImage: level/back, icon: level/icon, button: ., progressBar: ring,
///                           progressBarParent: level/bar}
class PostcardLevelView final : public engine::Component {
 public:
  /// A cell of 80 units shows the level at scale 1.
  static constexpr float _relativeSize = 0.0125f;

  void Describe(base::Fields& fields) override;

  /// `level` is copied; `parent` outlives the view, which is its child.
  void Initialize(const LiveOpsLevel& level, PostcardStageView& parent,
                  std::function<void(PostcardLevelView&)> onClick);
  /// Pulses in the selected colours, or rests in those of its difficulty.
  void Select(bool selected);
  void Resize(float cellWidth, float cellHeight);
  void ApplyViewSettings(const LiveOpsLevel& level);
  void SetViewSettings(std::int32_t difficulty);

  const LiveOpsLevel& Level() const { return _level; }
  PostcardStageView* Parent() const { return _parent; }
  /// Not started yet.
  bool IsNewLevel() const { return _isNewLevel; }
  base::Ref<engine::Node> LockerRt() const;
  base::Ref<engine::Node> ProgressBarPart() const;
  float CellScale() const;

 private:
  void OnClick();
  void OnDestroy() override { _selection.Kill(); }

  base::Ref<PostcardLevelViewSettings> _viewSettings;
  base::Ref<engine::Node> _levelAllGO;
  base::Ref<engine::Node> _border;
  base::Ref<engine::Image> _backgroundImage;
  base::Ref<engine::Image> _icon;
  base::Ref<engine::Button> _button;
  base::Ref<ui::RoundedProgressBar> _progressBarTemplate;
  base::Ref<engine::Node> _progressBarParent;

  std::function<void(PostcardLevelView&)> _onLevelClick;
  base::Ref<ui::RoundedProgressBar> _progressBar;
  engine::Tween _selection;
  engine::Vec2 _targetScale{1, 1};
  LiveOpsLevel _level;
  PostcardStageView* _parent = nullptr;
  bool _isNewLevel = true;
};

}  // namespace tessaly::liveops
