#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::liveops {

/// A button's text whose key from the live-ops texts follows the button's state.
class LiveOpsMultiTextButtonBase : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// The text of `key`, shaped in Arabic when `withFix`.
  virtual void SetText(const std::string& key, bool withFix);

 private:
  base::Ref<engine::Label> _text;
};

/// "next" (play) and "done".
///
///     - LiveOpsMultiTextButtonTwoStates: {text: label, keyNext: liveops_banner_play, keyDone: liveops_banner_done}
class LiveOpsMultiTextButtonTwoStates final : public LiveOpsMultiTextButtonBase {
 public:
  enum class States { None = 0, Next = 1, Done = 2 };

  void Describe(base::Fields& fields) override;

  States State() const { return _state; }
  /// Sets the text only when the state changes; `None` keeps the text.
  void SetState(States state);
  /// The current state's text again, after a language switch.
  void ManualUpdate();

 private:
  std::string _keyNext;
  std::string _keyDone;
  States _state = States::None;
};

/// On to the next card, the card to play, and back to it.
///
///     - LiveOpsMultiTextButtonThreeStates: {text: text, keyGoNext: liveops_postcard_go_next,
///                                           keyCurrent: liveops_banner_play, keyGoBack: liveops_postcard_go_current}
class LiveOpsMultiTextButtonThreeStates final : public LiveOpsMultiTextButtonBase {
 public:
  enum class States { None = 0, GoNext = 1, Current = 2, GoBack = 3 };

  void Describe(base::Fields& fields) override;

  States State() const { return _state; }
  /// Sets the text only when the state changes; `None` keeps the text.
  void SetState(States state);

 private:
  std::string _keyGoNext;
  std::string _keyCurrent;
  std::string _keyGoBack;
  States _state = States::None;
};

}  // namespace tessaly::liveops
