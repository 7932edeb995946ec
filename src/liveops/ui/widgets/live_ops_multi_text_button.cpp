#include "liveops/ui/widgets/live_ops_multi_text_button.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "liveops/ui/localization/live_ops_localization.h"

namespace tessaly::liveops {

void LiveOpsMultiTextButton::Describe(base::Fields& fields) {
  fields.Required("text", _text);
  fields.Required("keyNext", _keyNext);
  fields.Required("keyDone", _keyDone);
}

void LiveOpsMultiTextButton::SetState(TextState state) {
  if (std::exchange(_state, state) == state) return;
  Refresh();
}

void LiveOpsMultiTextButton::Refresh() {
  if (!_text || _state == TextState::None) return;
  _text->SetText(LiveOpsLocalization::GetTranslationWithFix(_state == TextState::Next ? _keyNext : _keyDone));
}

}  // namespace tessaly::liveops
