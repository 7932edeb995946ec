#pragma once

#include "base/random.h"
#include "game/bots/bot_logic.h"
#include "game/bots/character_points.h"

namespace tessaly::game {

class BotRepeatedWordsProvider;

/// What the logics share: valuing the tiles, and finding a word worth a chosen number of points.
class BotLogicBase : public IBotLogic {
 protected:
  /// Word values, the most wanted first.
  using Targets = std::vector<int>;

  BotLogicBase(const BotServices& services, BotPointSystem pointSystem);

  /// The tiles that `player` may use, valued by this logic's point system and ordered by `priorities`.
  CharacterPoints GetPointsDictionary(const Tiles& cells, PlayerId player, const BotPointSystem& priorities) const;
  CharacterPoints GetPointsDictionary(const Tiles& cells, PlayerId player) const {
    return GetPointsDictionary(cells, player, _botPointSystem);
  }
  virtual int GetPriority(const TileState& cell, PlayerId player, const BotPointSystem& priorities) const {
    return priorities.GetPointsForCell(cell, player);
  }

  /// The first candidate that is worth exactly the earliest target that any meets; empty when none meets one.
  std::string_view FindAnswer(const Targets& targets, const Words& candidates, const CharacterPoints& tiles) const;
  virtual bool IsWordUsedBefore(std::string_view word) const;

  /// Nothing for an empty word.
  virtual std::optional<BotAnswer> SubmitAnswer(std::string_view answer, const CharacterPoints& tiles);
  std::optional<BotAnswer> SubmitRandomAnswer(const Words& bestAnswers, const CharacterPoints& tiles);

  /// Appends `min` to `max`, except those that are there already.
  static void AddPoints(Targets& targets, int min, int max);
  void ShuffleList(Targets& targets) { _random.Shuffle(targets); }

  const Alphabet& Letters() const { return _alphabet; }
  int ScoreOf(PlayerId player) const;
  BotRepeatedWordsProvider& RepeatedWords() const { return *_botRepeatedWordsProvider; }

 private:
  Alphabet _alphabet;
  BotPointSystem _botPointSystem;
  const ScoreProvider& _scoreProvider;
  std::shared_ptr<BotRepeatedWordsProvider> _botRepeatedWordsProvider;
  base::Random _random;
};

}  // namespace tessaly::game
