#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::liveops {

/// A button text with two texts, "next" (play) and "done", from the live-ops texts and shaped in Arabic.
///
///     - LiveOpsMultiTextButton: {text: label, keyNext: liveops_banner_play, keyDone: liveops_banner_done}
class LiveOpsMultiTextButton final : public engine::Component {
 public:
  enum class TextState { None = 0, Next = 1, Done = 2 };

  void Describe(base::Fields& fields) override;

  TextState State() const { return _state; }
  /// Sets the text only when the state changes; `None` keeps the text.
  void SetState(TextState state);
  /// The current state's text again, after a language switch.
  void Refresh();

 private:
  base::Ref<engine::Label> _text;
  std::string _keyNext;
  std::string _keyDone;
  TextState _state = TextState::None;
};

}  // namespace tessaly::liveops
