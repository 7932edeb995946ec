#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "game/rules/player_id.h"

namespace tessaly::game {

class ConfigValidator;

/// The word values that an opponent aims at. The field names are also the keys of the remote JSON object.
struct BotConfigData {
  /// When behind it aims at the gap, give or take `CatchUpMargin`, within this range.
  int MinPoints = 0;
  int MaxPoints = 0;
  int CatchUpMargin = 0;
  /// When the gap is out of that range.
  int MinCatchupPoints = 0;
  int MaxCatchupPoints = 0;
  /// When level or ahead.
  int MinAheadPoints = 0;
  int MaxAheadPoints = 0;
  /// Tried last. A word whose value is in no list is never played.
  std::vector<int> FallbackPoints;
  /// The limits of the move that takes the last neutral tiles.
  int NeutralMaximumTiles = 0;
  int NeutralMaximumLength = 0;

  void Describe(base::Fields& fields);
  bool IsValid() const;
};

/// One opponent profile.
class BotConfig final : public engine::DataAsset {
 public:
  game::BotType BotType = game::BotType::Tight;
  /// The remote key that may override the numbers.
  std::string ExtendedParamsKey;

  void Describe(base::Fields& fields) override;

  const BotConfigData& GetData() const { return _data; }
  /// The remote numbers when there are valid ones; invalid ones are reported.
  BotConfigData GetData(const ConfigValidator& remote) const;

 private:
  BotConfigData _data;
};

/// The word values that a hint aims at. The field names are also the keys of the remote JSON object.
struct HintConfigData {
  int MinPoints = 0;
  int MaxPoints = 0;

  void Describe(base::Fields& fields);
  bool IsValid() const;
};

class HintConfig final : public engine::DataAsset {
 public:
  std::string ExtendedParamsKey;
  /// Tried after the range.
  std::vector<std::uint8_t> Fallback;
  /// A note for whoever sets the remote values, which are checked only against 0..255.
  int ConfigMinAllowed = 0;
  int ConfigMaxAllowed = 255;

  void Describe(base::Fields& fields) override;

  const HintConfigData& GetData() const { return _data; }
  HintConfigData GetData(const ConfigValidator& remote) const;

 private:
  HintConfigData _data;
};

/// The opponent's script on the tutorial level: words and rounds, paired by position.
class TutorialBotConfig final : public engine::DataAsset {
 public:
  std::vector<std::string> Words;
  std::vector<int> Rounds;

  void Describe(base::Fields& fields) override;

  std::optional<std::string> GetWordForRound(int round) const;
  bool IsTutorialSupportedForRound(int round) const { return GetWordForRound(round).has_value(); }
};

}  // namespace tessaly::game
