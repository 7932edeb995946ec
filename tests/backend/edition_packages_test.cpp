#include <gtest/gtest.h>

#include <map>

#include "backend/backend.h"
#include "backend/containers.h"
#include "base/files.h"
#include "base/json.h"
#include "events/framework/records/master_config.h"
#include "support/backend/test_backend.h"
#include "support/base/temp_folder.h"

namespace tessaly::test {
namespace {

using base::DateTime;

DateTime Utc(int year, int month, int day) {
  return DateTime(year, month, day, 12, 0, 0, base::DateTimeKind::Utc);
}

/// Each event's packs, with three editions of each level pack.
constexpr int kEditions = 3;

/// The backend serving a small content of its own, its clock standing at `utcNow`.
class BackendAt {
 public:
  explicit BackendAt(DateTime utcNow)
      : _backend({.address = TestBackend::kAddress,
                  .dataFolder = _folder.Path() / "data",
                  .contentFolder = _folder.Path() / "content",
                  .utcNow = [utcNow] { return utcNow; }}) {
    const std::filesystem::path content = _folder.Path() / "content";
    for (const char* pack :
         {"liveops/map_resources.bundle", "liveops/localization.bundle", "liveops/map_banner.bundle",
          "liveops/postcard_resources.bundle", "liveops/postcard_localization.bundle",
          "events/packages/preparation_banner.bundle", "events/packages/preparation_resources.bundle"}) {
      base::ReplaceFile(content / pack, "pack");
    }
    for (int n = 0; n < kEditions; ++n) {
      for (const char* levels :
           {"liveops/map_levels", "liveops/postcard_levels", "events/packages/preparation_levels"}) {
        base::ReplaceFile(content / levels / (std::to_string(n) + ".zvr"), "edition " + std::to_string(n));
      }
    }
  }

  backend::Reply Get(std::string_view target, engine::HttpHeaders headers = {}) {
    return _backend.Answer(engine::HttpMethod::Get, target, std::move(headers), {});
  }

 private:
  TempFolder _folder;
  backend::Backend _backend;
};

struct LevelPack {
  std::int64_t id = 0;
  std::string url;

  bool operator==(const LevelPack&) const = default;
};

/// The level pack of each live-ops event listed, by the event's id.
std::map<std::int64_t, LevelPack> LiveOpsLevelPacks(DateTime now) {
  BackendAt server(now);
  const base::Value config = base::ParseJson(base::AsText(server.Get("/liveops/api/v1/event").body));
  std::map<std::int64_t, LevelPack> packs;
  for (const base::Value& event : config.At("content").AsList()) {
    const base::Value& pack = event.At("level_pack");
    packs[event.At("id").AsInteger()] = {pack.At("id").AsInteger(), pack.At("url").AsText()};
  }
  return packs;
}

/// The url of the levels package of the festival's current edition.
std::string FestivalLevels(DateTime now) {
  BackendAt server(now);
  const auto config = backend::ReadContainer<events::MasterConfig>(
      server.Get("/events/api/v2/event_core", {{"X-Zor-Submodule-Version", "holiday=2.0.0"}}).body);
  for (const auto& package : config.Content.at(0)->Packages) {
    if (package->PackageType == static_cast<std::uint32_t>(events::EventPackageType::Levels)) return package->Url;
  }
  return {};
}

TEST(EditionPackages, EachWeekOfTheLiveOpsEventsHasALevelPackOfItsOwnUnderItsEventsId) {
  // The week of 2025-06-16 is the 76th from 2024-01-01: its map is event 10152, its postcards 10153. On 2025-06-24 the
  // week before is still listed beside it.
  const auto week = LiveOpsLevelPacks(Utc(2025, 6, 18));
  const auto next = LiveOpsLevelPacks(Utc(2025, 6, 24));
  ASSERT_TRUE(week.contains(10152) && week.contains(10153));
  ASSERT_TRUE(next.contains(10152) && next.contains(10154) && next.contains(10155));
  for (const std::int64_t event : {10152, 10153}) {
    SCOPED_TRACE(event);
    EXPECT_EQ(week.at(event).id, event);
    EXPECT_EQ(next.at(event), week.at(event)) << "a week's pack stays its own while it is listed";
    EXPECT_NE(next.at(event + 2).url, week.at(event).url);
    EXPECT_EQ(next.at(event + 2).id, event + 2);
  }
  EXPECT_TRUE(week.at(10152).url.starts_with("map_levels/"));
  EXPECT_TRUE(week.at(10153).url.starts_with("postcard_levels/"));
  // Week 76 deals the pack 76 mod 3. Past the packs made, they come round again, each week under its own id.
  EXPECT_EQ(week.at(10152).url, "map_levels/1.zvr");
  EXPECT_EQ(week.at(10153).url, "postcard_levels/1.zvr");
  const auto later = LiveOpsLevelPacks(Utc(2025, 6, 18).AddDays(7 * kEditions));
  EXPECT_EQ(later.at(10152 + 2 * kEditions), (LevelPack{10152 + 2 * kEditions, week.at(10152).url}));
}

TEST(EditionPackages, EachSeasonOfTheFestivalHasALevelsPackageOfItsOwnAndTheyComeRoundAgain) {
  // The season of 2025-06-16 is the 38th from 2024-01-01, and deals the package 38 mod 3.
  const std::string season = FestivalLevels(Utc(2025, 6, 18));
  EXPECT_EQ(season, "packages/preparation_levels/2.zvr");
  EXPECT_EQ(FestivalLevels(Utc(2025, 6, 18).AddDays(14)), "packages/preparation_levels/0.zvr");
  EXPECT_EQ(FestivalLevels(Utc(2025, 6, 18).AddDays(14 * kEditions)), season);
}

}  // namespace
}  // namespace tessaly::test
