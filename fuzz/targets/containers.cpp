// Serializer containers: the saves, the shipped data and the records on the wire. The first byte picks the record.

#include <set>

#include "awards/data/award_models.h"
#include "awards/net/wire_models.h"
#include "base/files.h"
#include "engine/device/system_defaults.h"
#include "events/framework/records/master_config_ext.h"
#include "events/framework/records/serializers.h"
#include "fuzz/support/content.h"
#include "fuzz/support/running.h"
#include "game/levels/generated_level_data.h"
#include "game/saving/match_profile_data.h"
#include "game/saving/profile_data.h"
#include "game/vocabulary/bot_vocabulary_data.h"
#include "net/content_service/cached_content_provider.h"
#include "preparation_event/packages/packages_validator.h"
#include "preparation_event/records/containers.h"
#include "preparation_event/records/master_config_event_ext.h"
#include "storage/serializer/generated.h"
#include "storage/zvr/zvr_package_parser.h"
#include "support/tournaments/tournaments_test.h"
#include "tournaments/records/tournaments_containers.h"

namespace tessaly::fuzz {
namespace {

using namespace awards;
using namespace game;

// One row of the table that the first input byte selects from. The record's type is hidden behind
// the function pointer, so unrelated records fit in one vector.
struct Format {
  void (*read)(base::ByteView input);
  base::Bytes sample;
};

template <class Container>
void Read(base::ByteView input) {
  typename Container::Pointer record;
  // A thrown `base::Error` or a null record counts as a refusal. Any other exception leaves `Fuzz`
  // and becomes a finding.
  if (!Accepts<base::Error>([&] { record = Container::DeserializeContainer(input); }) || !record) return;
  // What the game has read of its own saves it may save again, and must then be able to read.
  if constexpr (std::is_same_v<Container, storage::GeneratedContainerV2<typename Container::Record>>) {
    // Reading back happens outside `Accepts`, so even a `base::Error` is a finding here. Records
    // of other container types skip this step at compile time.
    if (base::Bytes saved; Container::SerializeContainerSafe(record, saved)) Container::DeserializeContainer(saved);
  }
}

// Takes the reader and the sample from the same container type, so the two can't be mismatched in
// the table.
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
  // The index creates the entry, so the sample holds a bot profile for player 2 even though its
  // fields have default values.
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
  // `Shared` takes its argument by value and copies `meta`, so the title must be set before this
  // line.
  return {{"http://cdn/"}, {Shared(AwardsCatalogResponseAwardModel{"cup", {1, 2}, 1, Shared(meta)})}};
}

// `ReadBalance` and `ReadSpecificConfig` use the first event, and the former its first package and
// `Meta` as well. All of these must stay present. Each call builds new objects, so a caller may
// alter its result.
events::MasterConfig SampleMasterConfig() {
  auto event = std::make_shared<events::MasterConfigEvent>();
  event->Meta = Shared(events::MasterConfigEventMeta{.EventType = 2, .EventId = 7, .DurationSec = 86400});
  event->Packages.push_back(Shared(events::MasterConfigEventPackage{.PackageType = 1, .PackageId = 3, .Url = "/p"}));
  event->Awards.push_back(Shared(events::MasterConfigEventAward{.AwardId = 2003, .Value = 1}));
  // The specific data is itself a serialized container, stored as bytes inside the event, so it
  // needs a reader of its own.
  event->SpecificConfigData = Shared(
      preparation_event::PreparationEventSpecificConfigGeneratedContainer::SerializeContainer({.VipExtraTime = 90}));
  events::MasterConfig config;
  config.Success = true;
  config.Content.push_back(event);
  return config;
}

// False for a null element or a repeated key, true for an empty list. With keys 3, 4, 3 the third
// insert fails and the search stops there.
template <class T, class Key>
bool HasDistinctKeys(const std::vector<std::shared_ptr<T>>& elements, Key T::*key) {
  std::set<Key> keys;
  return std::ranges::all_of(elements,
                             [&](const auto& element) { return element && keys.insert((*element).*key).second; });
}

// The framework compares a fresh config with the one it holds, and copies its events.
void ReadMasterConfig(base::ByteView input) {
  std::shared_ptr<events::MasterConfig> config;
  // The serializer reports a refusal by its result, so no `Accepts` is needed; an exception from
  // it would be a finding.
  if (!events::MasterConfigSerializer::TryDeserialize(input, config) || !config) return;
  std::string error;
  events::MasterConfigExt::IsValid(config, error);
  // Compared with itself, and the answer is ignored: the call only has to survive whatever the
  // input put into the config.
  events::MasterConfigExt::IsEquals(config, config);
  for (const events::MasterConfigEventPtr& event : config->Content) {
    // Copying and the steps after it are reserved for events that pass validation. One invalid
    // event does not stop the others.
    if (!events::MasterConfigEventExt::IsValid(event, error)) continue;
    const auto copy = events::MasterConfigEventExt::CreateCopy(event);
    // A null package or award matches nothing, and of two with one id only the first is compared.
    if (HasDistinctKeys(event->Packages, &events::MasterConfigEventPackage::PackageId) &&
        HasDistinctKeys(event->Awards, &events::MasterConfigEventAward::AwardId)) {
      Check(events::MasterConfigEventExt::IsEquals(event, copy), "a copy equals its event");
    }
    // Outside the condition above, so the search also runs over lists with null or repeated
    // packages.
    events::MasterConfigEventPackageExt::GetPackage(event->Packages, events::EventPackageType::Resources);
  }
}

/// The balance of the event that the content builder made.
base::Bytes BuiltBalance() {
  storage::ZVRPackageParser parser;
  const base::Path file = engine::DefaultContentFolder() / "server/events/packages/preparation_levels/0.zvr";
  // Runs while the format table is being built, so a missing or unreadable package ends the run at
  // once, whichever record the input asks for.
  Check(parser.Initialize(base::ReadFile(file)), "the built event's levels package opens");
  const auto balance = parser.ResourceBytes("balance");
  Check(balance.has_value(), "the package holds a balance");
  return *balance;
}

// A preparation event's balance, checked against its config as the event checks a package's.
void ReadBalance(base::ByteView input) {
  using namespace preparation_event;
  std::shared_ptr<EventBalance> balance;
  if (!Accepts<base::Error>([&] { balance = EventBalanceGeneratedContainer::DeserializeContainer(input); }) ||
      !balance) {
    return;
  }
  // Built once and never changed, so the references taken from it below stay valid for every
  // input.
  static const events::MasterConfig config = SampleMasterConfig();
  const events::MasterConfigEvent& event = *config.Content.front();
  const PreparationEventSpecificConfig specific{.VipExtraTime = 90};
  // One balance is checked under both values of `vip`, so the input needs no byte to choose
  // between them.
  for (const bool vip : {false, true}) {
    PackagesValidator::IsDataValid(*balance, event, &specific, event.Meta->EventId, *event.Packages.front(), vip);
  }
  // The overload for two balances gets the same one twice, so a single input is enough to reach
  // it.
  PackagesValidator::IsDataValid(*balance, *balance, 0, event.Meta->EventId, *event.Packages.front());
}

// The specific data of a master-config event, read as a preparation event reads it.
void ReadSpecificConfig(base::ByteView input) {
  events::MasterConfigEvent event = *SampleMasterConfig().Content.front();
  // The copied event shares its parts with the sample by pointer. Here the pointer is replaced,
  // not the bytes behind it, and the rest of the event stays valid.
  event.SpecificConfigData = Shared(base::Bytes(input.begin(), input.end()));
  preparation_event::MasterConfigEventExt::GetSpecificConfig(event);
  preparation_event::MasterConfigEventExt::IsValid(&event);
}

const std::vector<Format>& Formats() {
  // A row's position is its choice byte. With 36 rows, byte 41 picks 41 % 36 = 5, the bot
  // vocabulary. The levels row must stay first, as `MakeSeeds` uses 0 for it, and a row added in
  // the middle changes what existing inputs mean. Beyond 256 rows a single byte could not reach
  // them all.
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
      FormatOf<tournaments::CommonPersistantDataGeneratedContainer>({}),
      FormatOf<tournaments::CachedResourcesDataGeneratedContainer>({}),
      FormatOf<tournaments::LastRequestDataGeneratedContainer>({}),
      FormatOf<tournaments::UserTokenDataGeneratedContainer>({}),
      FormatOf<tournaments::TournamentsResponseTournamentDataGeneratedContainer>(
          *tournaments::test::MakeTournament("tn-1", 1781524800, 1781611200, 2)),
      FormatOf<tournaments::SavedGameInfoDataGeneratedContainer>({}),
      FormatOf<tournaments::TournamentsSavedGameResultsDataGeneratedContainer>({}),
      FormatOf<tournaments::TournamentsUiDataGeneratedContainer>({}),
      FormatOf<tournaments::TournamentsResponseDataGeneratedContainer>(
          *tournaments::test::ReplyWith(tournaments::test::MakeTournament("tn-1", 1781524800, 1781611200, 2),
                                        tournaments::test::MakeTournament("tn-0", 1781438400, 1781524800))),
      FormatOf<tournaments::TournamentInfoDataGeneratedContainer>({}),
      FormatOf<tournaments::TournamentsMigrationDataGeneratedContainer>({}),
      FormatOf<tournaments::TournamentsEventProgressDataGeneratedContainer>({}),
      FormatOf<tournaments::TournamentsRequestDataGeneratedContainer>({}),
      FormatOf<events::MasterConfigGeneratedContainer>(SampleMasterConfig()),
      {ReadMasterConfig, events::MasterConfigSerializer::Serialize(SampleMasterConfig())},
      FormatOf<events::CdnResponseGeneratedContainer>({true, Shared(events::CdnContent{{"http://cdn/"}}), {}}),
      FormatOf<events::PackagesCachingControllerDataGeneratedContainer>({{{1, 3, 4}}, {}}),
      FormatOf<preparation_event::EventConfigDataGeneratedContainer>({SampleMasterConfig().Content.front()}),
      FormatOf<preparation_event::EventsPersistantDataGeneratedContainer>({}),
      FormatOf<preparation_event::EventPersistantDataGeneratedContainer>({}),
      FormatOf<preparation_event::EventPackagesPersistantDataGeneratedContainer>({}),
      {ReadBalance, BuiltBalance()},
      {ReadSpecificConfig,
       preparation_event::PreparationEventSpecificConfigGeneratedContainer::SerializeContainer({.VipExtraTime = 90})},
  };
  return formats;
}

}  // namespace

Seeds MakeSeeds() {
  // Some samples are made with the services running.
  Running<Services>();
  Seeds seeds;
  // One seed is added for each row, so `seeds.size()` before the push is the row's own index.
  for (const Format& format : Formats()) seeds.push_back(WithChoice(seeds.size(), format.sample));
  // The name is matched as a prefix, so "levels/old_10" would be taken as well. Files above
  // `kLargestSeed` are left out.
  for (const base::Bytes& levels : ShippedAssets(engine::AssetKind::Text, "levels/old_1")) {
    seeds.push_back(WithChoice(0, levels));
  }
  return seeds;
}

void Fuzz(base::ByteView input) {
  // The serializer reports some of what it refuses.
  Running<Services>().RunFrames();
  // Takes the choice byte off `input`, so the reader sees only the record. An empty input picks
  // row 0 and hands it no bytes.
  const Format& format = Formats()[TakeChoice(input, Formats().size())];
  format.read(input);
}

}  // namespace tessaly::fuzz
