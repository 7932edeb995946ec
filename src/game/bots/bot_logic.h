#pragma once

#include <optional>

#include "game/board/tile_state.h"
#include "game/dictionary/words.h"
#include "game/saving/match_profile_data.h"

namespace tessaly::game {

class ConfigValidator;
class ScoreProvider;
class WordsList;

struct BotInputData {
  /// The side that the logic plays for: the human, when it is a hint.
  PlayerId ActivePlayerId = kNobody;
  PlayerId OpponentId = kNobody;
  int Round = 0;
};

struct BotAnswer {
  std::string Answer;
  /// In the order in which to tap them.
  Tiles Cells;
};

/// A way to choose a word: an opponent, a hint or the tutorial's script.
class IBotLogic {
 public:
  virtual ~IBotLogic() = default;

  /// Nothing for a logic that is not stored with the match.
  virtual std::optional<BotProfileData> ToDto() const { return std::nullopt; }
  /// `candidates` are the unplayed words that the side to move can spell; `cells` is the whole board.
  virtual std::optional<BotAnswer> GetAnswer(const Words& candidates, const Tiles& cells,
                                             const BotInputData& input) = 0;
};

/// What every logic is built from. It keeps `Scores`, which must outlive it.
struct BotServices {
  const WordsList& Dictionary;
  const ScoreProvider& Scores;
  const ConfigValidator& Config;
};

}  // namespace tessaly::game
