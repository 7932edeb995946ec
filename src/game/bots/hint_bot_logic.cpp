/*
 * Picks a hint by trying a band of point values, then the fallback values, then the word worth
 * most. The band's order is left to OrderTargets, which the derived classes can change.
 */
#include "game/bots/hint_bot_logic.h"

#include <algorithm>

namespace tessaly::game {

HintBotLogic::HintBotLogic(const HintConfig& config, const BotServices& services, BotPointSystem pointSystem)
    : BotLogicBase(services, pointSystem),
      _hintConfigData(config.GetData(services.Config)),
      _fallback(config.Fallback) {}

std::optional<BotAnswer> HintBotLogic::GetAnswer(const Words& candidates, const Tiles& cells,
                                                 const BotInputData& input) {
  if (candidates.empty()) return std::nullopt;
  Targets targets;
  AddPoints(targets, _hintConfigData.MinPoints, _hintConfigData.MaxPoints);
  OrderTargets(targets);
  // Added after the ordering, so fallbacks stay behind the band and in their configured order. A
  // reversed band of 4 to 6 with fallbacks 5 and 3 gives 6, 5, 4, 3.
  for (const int points : _fallback) AddPoints(targets, points, points);

  const CharacterPoints tiles = GetPointsDictionary(cells, input.ActivePlayerId);
  std::string_view answer = FindAnswer(targets, candidates, tiles);
  if (answer.empty()) {
    // The early return for no candidates keeps this dereference valid.
    answer = *std::ranges::max_element(candidates, {},
                                       [&](std::string_view word) { return tiles.GetPointsForAnswer(word); });
  }
  return SubmitAnswer(answer, tiles);
}

void HintBotLogicConstantCaptured::OrderTargets(Targets& band) {
  std::ranges::reverse(band);
}

}  // namespace tessaly::game
