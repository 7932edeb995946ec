#pragma once

#include <cstdint>
#include <string>

#include "base/event.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Button;
class Label;
}  // namespace tessaly::engine

namespace tessaly::liveops {

/// The postcard screen's main button: Play on the card to play, and a way to it from any other card.
///
///     - PostcardPlayButton: {button: ., text: text, keyGoNext: liveops_postcard_go_next,
///                            keyCurrent: liveops_banner_play, keyGoBack: liveops_postcard_go_current}
class PostcardPlayButton final : public engine::Component {
 public:
  enum class State { None = 0, GoNext = 1, Current = 2, GoBack = 3 };

  base::Event<> OnClick;

  void Describe(base::Fields& fields) override;

  void Subscribe();
  void Unsubscribe();
  /// The card to play.
  void SetPlayIndex(std::int32_t index) { _playIndex = index; }
  /// The look for card `index` shown: Current on the card to play, GoNext before it, GoBack after it.
  void SetCurrentIndex(std::int32_t index);
  /// Every stage is won: each card leads on to the next.
  void SetWon() { SetState(State::GoNext); }
  State CurrentState() const { return _state; }
  std::int32_t PlayIndex() const { return _playIndex; }
  engine::Node& ButtonNode() const;

 private:
  void SetState(State state);
  void OnButtonClicked() { OnClick.Raise(); }

  base::Ref<engine::Button> _button;
  base::Ref<engine::Label> _text;
  std::string _keyGoNext;
  std::string _keyCurrent;
  std::string _keyGoBack;
  State _state = State::None;
  std::int32_t _playIndex = 0;
};

}  // namespace tessaly::liveops
