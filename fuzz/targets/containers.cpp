// Serializer containers: the saves, the shipped data and the records on the wire. The first byte picks the record.

#include "awards/data/award_models.h"
#include "awards/net/wire_models.h"
#include "fuzz/support/content.h"
#include "fuzz/support/running.h"
#include "game/levels/generated_level_data.h"
#include "game/saving/match_profile_data.h"
#include "game/saving/profile_data.h"
#include "game/vocabulary/bot_vocabulary_data.h"
#include "net/content_service/cached_content_provider.h"
#include "storage/serializer/generated.h"

namespace tessaly::fuzz {
namespace {

using namespace awards;
using namespace game;

struct Format {
  void (*read)(base::ByteView input);
  base::Bytes sample;
};

template <class Container>
void Read(base::ByteView input) {
  typename Container::Pointer record;
  if (!Accepts<base::Error>([&] { record = Container::DeserializeContainer(input); }) || !record) return;
  // What the game has read of its own saves it may save again, and must then be able to read.
  if constexpr (std::is_same_v<Container, storage::GeneratedContainerV2<typename Container::Record>>) {
    if (base::Bytes saved; Container::SerializeContainerSafe(record, saved)) Container::DeserializeContainer(saved);
  }
}

template <class Container>
Format FormatOf(const typename Container::Record& sample) {
  return {Read<Container>, Container::SerializeContainer(sample)};
}

template <class T>
std::shared_ptr<T> Shared(T value) {
  return std::make_shared<T>(std::move(value));
}

MatchProfileData SampleMatch() {
  MatchProfileData match{.Board = {CellData::GetFreshCell(u'a', 0), CellData::GetFreshCell(u'b', 2)},
                         .Answers = Shared(std::vector<std::string>{"tile", "duel"}),
                         .AnalyticsData = Shared(MatchProfileAnalyticsData{.Hints = 1, .Letters = "a-b"})};
  match.BotProfilesData[PlayerId(2)] = {};
  match.SetScore(PlayerId(1), 7);
  return match;
}

GameProfileData SampleProgress() {
  GameProfileData progress;
  progress.LevelsCompleted[GameMode{}] = 3;
  return progress;
}

AwardsCatalogResponseModel SampleCatalog() {
  AwardsCatalogAwardMetaModel meta{.award_id = 1001, .type = "liveops"};
  meta.localization["title"] = "Cup";
  return {{"http://cdn/"}, {Shared(AwardsCatalogResponseAwardModel{"cup", {1, 2}, 1, Shared(meta)})}};
}

const std::vector<Format>& Formats() {
  static const std::vector<Format> formats = {
      FormatOf<GeneratedLevelsDataGeneratedContainer>({}),
      FormatOf<MatchProfileDataGeneratedContainer>(SampleMatch()),
      FormatOf<GameProfileDataGeneratedContainer>(SampleProgress()),
      FormatOf<UserProfileDataGeneratedContainer>({.InstallData = "1", .InstallVersion = "1.2.0"}),
      FormatOf<MigrationDataGeneratedContainer>({true}),
      FormatOf<BotVocabularyDataGeneratedContainer>({{"tile", "duel"}}),
      FormatOf<net::ZVCSCachedContentDataGeneratedContainer>({{"cups/may"}}),
      FormatOf<AwardsDataModelGeneratedContainer>({.VersionStr = "1",
                                                   .ChallengeModels = {Shared(AwardChallengeModel())},
                                                   .EventModels = {Shared(AwardEventModel())}}),
      FormatOf<AwardsSyncDataGeneratedContainer>({}),
      FormatOf<AwardsCatalogResponseModelGeneratedContainer>(SampleCatalog()),
      FormatOf<UserAwardsResponseModelGeneratedContainer>({{{202503, "dc", 5}}, 1}),
      FormatOf<UserClaimedAwardsModelGeneratedContainer>({{{1001, 5}}}),
      FormatOf<AwardsMigrationResponseModelGeneratedContainer>({{{202503, "0325"}}}),
  };
  return formats;
}

}  // namespace

Seeds MakeSeeds() {
  Seeds seeds;
  for (const Format& format : Formats()) seeds.push_back(WithChoice(seeds.size(), format.sample));
  for (const base::Bytes& levels : ShippedAssets(engine::AssetKind::Text, "levels/old_1")) {
    seeds.push_back(WithChoice(0, levels));
  }
  return seeds;
}

void Fuzz(base::ByteView input) {
  // The serializer reports some of what it refuses.
  Running<Services>().RunFrames();
  const Format& format = Formats()[TakeChoice(input, Formats().size())];
  format.read(input);
}

}  // namespace tessaly::fuzz
