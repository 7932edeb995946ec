#pragma once

#include "events/ui/common_popup_scaler.h"

namespace tessaly::events {

/// Sizes the finish popup: each part's height and place from the top down (title, content, optional timer row, text),
/// and the popup's height round them.
class CommonFinishPopupScaler final : public CommonPopupScaler {
 public:
  void Describe(base::Fields& fields) override;

  void ConfigureHeight(float title, float content, float text, bool withTimer, float timer);

 private:
  base::Ref<engine::Node> _contentRt;
  base::Ref<engine::Node> _textRt;
  base::Ref<engine::Node> _timerRt;
  float _heightBeforeContent = 24;
  float _heightBeforeTimer = 20;
  float _heightBeforeTextTimer = 20;
  float _heightBeforeTextSimple = 24;
  float _heightAfterText = 106;
};

/// Puts `node` at `y` below its parent's top, its x kept.
void PlaceFromTop(engine::Node& node, float y);

}  // namespace tessaly::events
