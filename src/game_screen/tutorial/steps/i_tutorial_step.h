#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/ref.h"

namespace tessaly::game_screen {

class Cell;
class TutorialUiManager;

/// What a tutorial shows in one round.
class ITutorialStep : public base::Object {
 public:
  /// Raised by a step that ends its tutorial.
  base::Event<> TutorialCompleted;

  explicit ITutorialStep(TutorialUiManager& ui);

  /// Puts it on screen.
  virtual void Init() = 0;
  virtual void Step(Cell& /*cell*/) {}
  virtual void Submit() {}

  /// The tiles to tap, in order, by their places on the board.
  virtual std::vector<int> CellIds() const { return {}; }
  /// Its number in analytics.
  virtual int TutorialId() const { return 0; }
  /// Ready for a label.
  virtual std::string GetTextForStep() const = 0;

 protected:
  /// Shaped for display, with any "{0}" still to be filled.
  static std::string Text(std::string_view key);
  /// As written, in the key's form for `count`.
  static std::string CountedText(std::string_view key, int count);
  /// Leaves the counters alone above the backdrop, with `text` in a tooltip beneath them.
  void ExplainCounters(const std::string& text);

  base::Ref<TutorialUiManager> _ui;
};

}  // namespace tessaly::game_screen
