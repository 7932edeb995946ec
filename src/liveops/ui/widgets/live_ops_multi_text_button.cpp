/*
 * Switches a button's label between translated texts according to a state. `SetState` stores the
 * new state and, if it differs from the old one, sends the matching key to the base's `SetText`,
 * which shows its translation. Setting the same state again does nothing, so a changed language
 * doesn't reach the label that way.
 */
#include "liveops/ui/widgets/live_ops_multi_text_button.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "liveops/ui/localization/live_ops_localization.h"

namespace tessaly::liveops {

void LiveOpsMultiTextButtonBase::Describe(base::Fields& fields) {
  fields.Required("text", _text);
}

void LiveOpsMultiTextButtonBase::SetText(const std::string& key, bool /*withFix*/) {
  // The packs bring the texts, which are shown as all text from outside is, shaped by their own script.
  LiveOpsLocalization::ShowTranslation(*_text, key);
}

void LiveOpsMultiTextButtonTwoStates::Describe(base::Fields& fields) {
  LiveOpsMultiTextButtonBase::Describe(fields);
  fields.RequiredKey("keyNext", _keyNext, kLiveOpsTextKeys);
  fields.RequiredKey("keyDone", _keyDone, kLiveOpsTextKeys);
}

void LiveOpsMultiTextButtonTwoStates::SetState(States state) {
  if (std::exchange(_state, state) == state) return;
  ManualUpdate();
}

// Shows the current state's text again even when the state hasn't changed, which `SetState` won't
// do.
void LiveOpsMultiTextButtonTwoStates::ManualUpdate() {
  // None has no key of its own: the label keeps the text it last had.
  if (_state == States::None) return;
  SetText(_state == States::Next ? _keyNext : _keyDone, true);
}

void LiveOpsMultiTextButtonThreeStates::Describe(base::Fields& fields) {
  LiveOpsMultiTextButtonBase::Describe(fields);
  fields.RequiredKey("keyGoNext", _keyGoNext, kLiveOpsTextKeys);
  fields.RequiredKey("keyCurrent", _keyCurrent, kLiveOpsTextKeys);
  fields.RequiredKey("keyGoBack", _keyGoBack, kLiveOpsTextKeys);
}

void LiveOpsMultiTextButtonThreeStates::SetState(States state) {
  // `std::exchange` stores the new state and returns the old one, so the state is already updated
  // when the text is set.
  if (std::exchange(_state, state) == state) return;
  switch (state) {
    case States::GoNext:
      return SetText(_keyGoNext, true);
    case States::Current:
      return SetText(_keyCurrent, true);
    case States::GoBack:
      return SetText(_keyGoBack, true);
    case States::None:
      return;
  }
}

}  // namespace tessaly::liveops
