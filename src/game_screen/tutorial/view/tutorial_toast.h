#pragma once

#include "game_screen/tutorial/view/tutorial_bubble.h"

namespace tessaly::game_screen {

/// The instruction of a guided step.
class TutorialToast final : public TutorialBubble {
 public:
  void Describe(base::Fields& fields) override;

  /// What it shows now sinks away first. The same content again changes nothing.
  void SetContent(bool isLettersActive, const std::string& text);
  /// Sinks away and destroys itself.
  void Hide();

 private:
  engine::Tween Sink();
  void SwapContent();

  base::Ref<engine::Node> _lettersElement;
  // What was asked for last, which is on screen only after the swap.
  std::string _content;
  bool _isLettersActive = false;
};

}  // namespace tessaly::game_screen
