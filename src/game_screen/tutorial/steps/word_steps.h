#pragma once

#include "game_screen/tutorial/steps/i_tutorial_step.h"

// The tiles of these steps are places on the tutorial level, the first line of every balance in assets/levels.

namespace tessaly::game_screen {

/// Has the player spell one given word: only the tile under the hand can be tapped, and after the last one, Submit.
class TutorialStep : public ITutorialStep {
 public:
  using ITutorialStep::ITutorialStep;

  void Init() final;
  void Step(Cell& cell) final;
  void Submit() override;

 protected:
  /// Whether the toast shows its picture of tiles beside the text.
  virtual bool IsLettersForStep() const { return false; }
  /// The last tile has landed in the deck.
  virtual void OnWordSpelled();

  /// Tiles tapped so far.
  std::size_t _stepInternal = 0;

 private:
  void PointAtNextTile(float delay);
};

/// The first word, made of free tiles.
class TutorialStep2Default final : public TutorialStep {
 public:
  static constexpr char FirstPlayerWord[] = "ROLL";

  using TutorialStep::TutorialStep;

  std::vector<int> CellIds() const override { return {13, 2, 8, 24}; }
  int TutorialId() const override { return 1; }
  std::string GetTextForStep() const override;
};

/// TRIP, which takes two tiles from the opponent and strengthens one of the player's. It ends on the goal of the match.
class TutorialStep4Default : public TutorialStep {
 public:
  using TutorialStep::TutorialStep;

  void Submit() final;
  std::vector<int> CellIds() const final { return {0, 13, 21, 4}; }
  int TutorialId() const final { return 2; }
  std::string GetTextForStep() const override;

 private:
  bool IsLettersForStep() const override { return _stepInternal > 0; }
  void OnWordSpelled() final;
};

class TutorialStep4DefaultConstantCaptured final : public TutorialStep4Default {
 public:
  using TutorialStep4Default::TutorialStep4Default;

  std::string GetTextForStep() const override;

 private:
  bool IsLettersForStep() const override { return false; }
};

}  // namespace tessaly::game_screen
