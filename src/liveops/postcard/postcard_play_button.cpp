/*
 * Forwards the button's clicks between Subscribe and Unsubscribe, and picks its text by comparing
 * the shown card with the card to play.
 */
#include "liveops/postcard/postcard_play_button.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"

namespace tessaly::liveops {

void PostcardPlayButton::Describe(base::Fields& fields) {
  fields.Required("button", _button);
  fields.Required("localizedButton", _localizedButton);
}

void PostcardPlayButton::Subscribe() {
  _button->Clicked.Subscribe(this, &PostcardPlayButton::OnButtonClicked);
}

void PostcardPlayButton::Unsubscribe() {
  _button->Clicked.Unsubscribe(this, &PostcardPlayButton::OnButtonClicked);
}

// The look isn't worked out again when the play index changes, so SetPlayIndex goes first. With
// play index 2, card 1 gives GoNext and card 3 GoBack.
void PostcardPlayButton::SetCurrentIndex(std::int32_t index) {
  if (index == _playIndex) return SetState(State::Current);
  SetState(index < _playIndex ? State::GoNext : State::GoBack);
}

engine::Node& PostcardPlayButton::ButtonNode() const {
  return _button->GetNode();
}

}  // namespace tessaly::liveops
