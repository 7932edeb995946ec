/*
 * Chooses the opponent's word from the two scores. GetAnswer turns them into shuffled targets,
 * appends the fallbacks, and takes the first word that meets the earliest target. SubmitAnswer
 * then offers the word to the memory that FindAnswer consults.
 */
#include "game/bots/tight_bot_logic.h"

#include <algorithm>

#include "game/vocabulary/bot_repeated_words_provider.h"

namespace tessaly::game {

TightBotLogic::TightBotLogic(const BotConfig& config, const BotServices& services, BotPointSystem pointSystem)
    : BotLogicBase(services, pointSystem), _botConfigData(config.GetData(services.Config)), _botType(config.BotType) {}

std::optional<BotAnswer> TightBotLogic::GetAnswer(const Words& candidates, const Tiles& cells,
                                                  const BotInputData& input) {
  Targets targets = ScoreStrategy(ScoreOf(input.OpponentId), ScoreOf(input.ActivePlayerId));
  AddFallbackPoints(targets);
  const CharacterPoints tiles = GetPointsDictionary(cells, input.ActivePlayerId);
  return SubmitAnswer(FindAnswer(targets, candidates, tiles), tiles);
}

TightBotLogic::Targets TightBotLogic::ScoreStrategy(int localPlayerScore, int botScore) {
  const BotConfigData& config = _botConfigData;
  Targets targets;
  // A tie counts as being ahead.
  if (botScore >= localPlayerScore) {
    AddPoints(targets, config.MinAheadPoints, config.MaxAheadPoints);
  } else {
    const std::int64_t gap = std::int64_t{localPlayerScore} - botScore;
    for (int points = config.MinPoints; points <= config.MaxPoints; ++points) {
      // Keeps the values that nearly close the gap. At 30 to 22 the gap is 8, so a margin of 2
      // allows 6 to 10, as far as MinPoints and MaxPoints reach. When the gap is out of reach, the
      // catch-up range steps in.
      if (std::abs(points - gap) <= config.CatchUpMargin) targets.push_back(points);
    }
    if (targets.empty()) AddPoints(targets, config.MinCatchupPoints, config.MaxCatchupPoints);
  }
  // Shuffled before the fallbacks are added, so those stay last.
  ShuffleList(targets);
  return targets;
}

void TightBotLogic::AddFallbackPoints(Targets& targets) const {
  for (const int points : _botConfigData.FallbackPoints) {
    const auto asByte = static_cast<std::uint8_t>(points);
    AddPoints(targets, asByte, asByte);
  }
}

std::optional<BotAnswer> TightBotLogic::SubmitAnswer(std::string_view answer, const CharacterPoints& tiles) {
  RepeatedWords().TryAddWord(answer);
  return BotLogicBase::SubmitAnswer(answer, tiles);
}

}  // namespace tessaly::game
