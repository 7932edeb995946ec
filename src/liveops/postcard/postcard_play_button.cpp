#include "liveops/postcard/postcard_play_button.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "liveops/ui/localization/live_ops_localization.h"

namespace tessaly::liveops {

void PostcardPlayButton::Describe(base::Fields& fields) {
  fields.Required("button", _button);
  fields.Required("text", _text);
  fields.Required("keyGoNext", _keyGoNext);
  fields.Required("keyCurrent", _keyCurrent);
  fields.Required("keyGoBack", _keyGoBack);
}

void PostcardPlayButton::Subscribe() {
  _button->Clicked.Subscribe(this, &PostcardPlayButton::OnButtonClicked);
}

void PostcardPlayButton::Unsubscribe() {
  _button->Clicked.Unsubscribe(this, &PostcardPlayButton::OnButtonClicked);
}

void PostcardPlayButton::SetCurrentIndex(std::int32_t index) {
  if (index == _playIndex) return SetState(State::Current);
  SetState(index < _playIndex ? State::GoNext : State::GoBack);
}

engine::Node& PostcardPlayButton::ButtonNode() const {
  return _button->GetNode();
}

void PostcardPlayButton::SetState(State state) {
  _state = state;
  const std::string& key = state == State::Current ? _keyCurrent : state == State::GoNext ? _keyGoNext : _keyGoBack;
  if (state != State::None) _text->SetText(LiveOpsLocalization::GetTranslationWithFix(key));
}

}  // namespace tessaly::liveops
