#pragma once

#include "base/ref.h"
#include "engine/scene/component.h"

namespace tessaly::events {

/// What every scaler of the framework's popups shares: the popup's width to the screen, and the title at the top, at
/// which each kind of popup then sets its own heights.
class CommonPopupScaler : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// The smaller of the largest width and the parent's width less the two indents; without a parent the popup keeps
  /// its width and `Width` is the largest.
  void ConfigureWidth(const engine::Node* parent);
  float Width() const { return _width; }

 protected:
  base::Ref<engine::Node> _popupRt;
  base::Ref<engine::Node> _titleRt;
  float _heightBeforeTitle = 32;

 private:
  float _minIndent = 16;
  float _maxWidth = 327;
  float _width = 327;
};

}  // namespace tessaly::events
