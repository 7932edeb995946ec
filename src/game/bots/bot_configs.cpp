/*
 * Reads the opponent, hint and tutorial settings and decides whether shipped or remote numbers
 * apply. Both `GetData(remote)` methods go through one template, which relies on the data type
 * having `IsValid`. The tutorial script has no remote path here.
 */
#include "game/bots/bot_configs.h"

#include "base/fields.h"
#include "game/config/config_validator.h"
#include "platform/config/config_controller.h"

namespace tessaly::game {
namespace {

constexpr int kMaxBotPoints = 31;
constexpr int kMaxHintPoints = 255;

// Both ends are inclusive and may be equal: with a limit of 31, 5 to 31 passes, while 6 to 5 and 5
// to 32 fail.
bool IsRange(int min, int max, int limit) {
  return 0 <= min && min <= max && max <= limit;
}

template <class Data>
Data WithRemoteOverride(const Data& shipped, const std::string& key, const ConfigValidator& validator) {
  // An absent value is told apart from a bad one: the first falls back silently, the second is
  // reported under its key. Remote data replaces the shipped data as a whole, never field by
  // field.
  const auto remote = validator.ConfigController().GetConfigValue<std::optional<Data>>(key, std::nullopt);
  if (!remote) return shipped;
  if (remote->IsValid()) return *remote;
  ConfigValidator::ReportInvalidValue(key);
  return shipped;
}

}  // namespace

void BotConfigData::Describe(base::Fields& fields) {
  fields.Optional("MinPoints", MinPoints);
  fields.Optional("MaxPoints", MaxPoints);
  fields.Optional("CatchUpMargin", CatchUpMargin);
  fields.Optional("MinCatchupPoints", MinCatchupPoints);
  fields.Optional("MaxCatchupPoints", MaxCatchupPoints);
  fields.Optional("MinAheadPoints", MinAheadPoints);
  fields.Optional("MaxAheadPoints", MaxAheadPoints);
  fields.Optional("FallbackPoints", FallbackPoints);
  fields.Optional("NeutralMaximumTiles", NeutralMaximumTiles);
  fields.Optional("NeutralMaximumLength", NeutralMaximumLength);
}

bool BotConfigData::IsValid() const {
  // An object left at its defaults fails, since the fallback list is empty and both neutral limits
  // are 0.
  return IsRange(MinPoints, MaxPoints, kMaxBotPoints) && IsRange(0, CatchUpMargin, kMaxBotPoints) &&
         IsRange(MinCatchupPoints, MaxCatchupPoints, kMaxBotPoints) &&
         IsRange(MinAheadPoints, MaxAheadPoints, kMaxBotPoints) && !FallbackPoints.empty() &&
         NeutralMaximumTiles >= 1 && NeutralMaximumLength >= 2;
}

void BotConfig::Describe(base::Fields& fields) {
  fields.Required("botType", BotType);
  fields.Required("extendedParamsKey", ExtendedParamsKey);
  fields.Required("data", _data);
}

BotConfigData BotConfig::GetData(const ConfigValidator& remote) const {
  return WithRemoteOverride(_data, ExtendedParamsKey, remote);
}

void HintConfigData::Describe(base::Fields& fields) {
  fields.Optional("MinPoints", MinPoints);
  fields.Optional("MaxPoints", MaxPoints);
}

bool HintConfigData::IsValid() const {
  // Defaults of 0 and 0 pass here, unlike those of the opponent data.
  return IsRange(MinPoints, MaxPoints, kMaxHintPoints);
}

void HintConfig::Describe(base::Fields& fields) {
  fields.Required("extendedParamsKey", ExtendedParamsKey);
  fields.Required("data", _data);
  fields.Optional("fallback", Fallback);
  fields.Optional("configMinAllowed", ConfigMinAllowed);
  fields.Optional("configMaxAllowed", ConfigMaxAllowed);
}

HintConfigData HintConfig::GetData(const ConfigValidator& remote) const {
  return WithRemoteOverride(_data, ExtendedParamsKey, remote);
}

void TutorialBotConfig::Describe(base::Fields& fields) {
  fields.Required("words", Words);
  fields.Required("rounds", Rounds);
}

std::optional<std::string> TutorialBotConfig::GetWordForRound(int round) const {
  // Stops at the shorter list, so an unpaired word or round is ignored. For a repeated round the
  // first pair wins: rounds 1, 3, 3 give the second word for round 3.
  for (std::size_t i = 0; i < Rounds.size() && i < Words.size(); ++i) {
    if (Rounds[i] == round) return Words[i];
  }
  return std::nullopt;
}

}  // namespace tessaly::game
