#pragma once

#include "base/ref.h"
#include "engine/scene/component.h"

namespace tessaly::events {

/// Sizes the finish popup: its width to the screen, then each part's height and place from the top down (title,
/// content, optional timer row, text), and the popup's height round them.
class CommonFinishPopupScaler final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// The smaller of the largest width and the parent's width less the two indents; without a parent the popup keeps
  /// its width and `Width` is the largest.
  void ConfigureWidth(const engine::Node* parent);
  void ConfigureHeight(float title, float content, float text, bool withTimer, float timer);
  float Width() const { return _width; }

 private:
  base::Ref<engine::Node> _popupRt;
  base::Ref<engine::Node> _titleRt;
  base::Ref<engine::Node> _contentRt;
  base::Ref<engine::Node> _textRt;
  base::Ref<engine::Node> _timerRt;
  float _minIndent = 16;
  float _maxWidth = 327;
  float _heightBeforeTitle = 32;
  float _heightBeforeContent = 24;
  float _heightBeforeTimer = 20;
  float _heightBeforeTextTimer = 20;
  float _heightBeforeTextSimple = 24;
  float _heightAfterText = 106;
  float _width = 327;
};

/// Puts `node` at `y` below its parent's top, its x kept.
void PlaceFromTop(engine::Node& node, float y);

}  // namespace tessaly::events
