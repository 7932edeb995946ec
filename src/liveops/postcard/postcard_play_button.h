#pragma once

#include <cstdint>
#include <string>

#include "base/event.h"
#include "engine/scene/component.h"
#include "liveops/ui/widgets/live_ops_multi_text_button.h"

namespace tessaly::engine {
class Button;
}

namespace tessaly::liveops {

/// The postcard screen's main button: Play on the card to play, and a way to it from any other card.
///
///     - PostcardPlayButton: {button: ., localizedButton: .}
class PostcardPlayButton final : public engine::Component {
 public:
  using State = LiveOpsMultiTextButtonThreeStates::States;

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
  State CurrentState() const { return _localizedButton->State(); }
  std::int32_t PlayIndex() const { return _playIndex; }
  engine::Node& ButtonNode() const;

 private:
  void SetState(State state) { _localizedButton->SetState(state); }
  void OnButtonClicked() { OnClick.Raise(); }

  base::Ref<engine::Button> _button;
  base::Ref<LiveOpsMultiTextButtonThreeStates> _localizedButton;
  std::int32_t _playIndex = 0;
};

}  // namespace tessaly::liveops
