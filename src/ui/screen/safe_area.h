#pragma once

#include <optional>

#include "base/event.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "ui/screen/orientation.h"

namespace tessaly::ui {

class ISafeArea {
 public:
  /// Raised at every apply.
  base::Event<> Applied;

  virtual ~ISafeArea() = default;
  virtual bool IsApplied() const = 0;
  virtual void Apply() = 0;
};

/// Keeps content clear of notches and system bars, and applies again whenever those or the screen's width change. It
/// captures the size of a full-screen rectangle once, and from then on only turns it with the screen.
class SafeAreaBase : public engine::Component, public ISafeArea {
 public:
  bool IsApplied() const override { return _isApplied; }
  void SetIsApplied(bool isApplied) { _isApplied = isApplied; }
  void Apply() override { Apply(false); }
  /// Has the safe area measured anew.
  virtual void ApplyForce() { Apply(true); }
  virtual void OnRotate(ZorScreenOrientation /*newOrientation*/) {}

 protected:
  /// The rectangle that stands for the whole screen.
  virtual base::Ref<engine::Node> FullScreen() const = 0;
  /// `unsafe` is what the safe area leaves out of a rectangle of `size`.
  virtual void LayOut(engine::Vec2 size, const engine::Insets& unsafe) = 0;

  void CaptureAgain();
  /// Has it applied again at the end of this frame's updates, or of the first in which it is active.
  void Invalidate() { _width = 0; }

 private:
  void LateUpdate() override;
  void Apply(bool force);
  void Capture();

  std::optional<engine::Vec2> _initialSize;
  int _ratioCheckCount = 0;
  engine::Rect _lastArea;
  int _width = 0;
  bool _isApplied = false;
};

/// Sizes up to four rectangles to what lies outside the safe area.
class SafeAreaBorders final : public SafeAreaBase {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<engine::Node>& Top() const { return _top; }
  const base::Ref<engine::Node>& Bottom() const { return _bottom; }
  const base::Ref<engine::Node>& Left() const { return _left; }
  const base::Ref<engine::Node>& Right() const { return _right; }
  void SetFullScreen(const base::Ref<engine::Node>& fullScreen);

 private:
  void Start() override;
  base::Ref<engine::Node> FullScreen() const override { return _fullScreen; }
  void LayOut(engine::Vec2 size, const engine::Insets& unsafe) override;

  base::Ref<engine::Node> _fullScreen;
  base::Ref<engine::Node> _top, _bottom, _left, _right;
  bool _autoApply = true;
};

/// Insets its own node, authored stretched over the whole window, from the top and the bottom.
class SafeAreaContent final : public SafeAreaBase {
 public:
  void Describe(base::Fields& fields) override;

  /// In canvas units, whether ignored or not.
  float BottomSafeAreaSize() const { return _bottomSize; }
  float TopSafeAreaSize() const { return _topSize; }
  void SetBottomSafeAreaSize(float size) { _bottomSize = size; }
  void SetTopSafeAreaSize(float size) { _topSize = size; }

  void OnRotate(ZorScreenOrientation newOrientation) override;

 private:
  void Start() override;
  base::Ref<engine::Node> FullScreen() const override;
  void LayOut(engine::Vec2 size, const engine::Insets& unsafe) override;

  bool _manualApply = false;
  bool _ignoreTop = false;
  bool _ignoreBottom = false;
  ZorScreenOrientation _currentOrientation = ZorScreenOrientation::Nothing;
  float _bottomSize = 0;
  float _topSize = 0;
};

}  // namespace tessaly::ui
