// JSON texts, the records that are read from them, and the binary form of the same values.

#include "base/date_time.h"
#include "base/json.h"
#include "core/json/json_provider.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/content/daily_challenge_content.h"
#include "daily_challenge/data/daily_records.h"
#include "fuzz/support/content.h"
#include "liveops/core/live_ops_backend_api.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_config_controller.h"
#include "liveops/model/live_ops_config.h"
#include "liveops/model/live_ops_sequence.h"
#include "liveops/packs/cache_manager.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "net/asset_server/cache_files.h"
#include "net/asset_server/protocol.h"
#include "storage/providers/binary_value.h"
#include "storage/zvr/zvr_content.h"

namespace tessaly::fuzz {
namespace {

using namespace net::zgas;
namespace dc = daily_challenge;
namespace lo = liveops;

// The assignment is reached only once FromJson has returned. A conversion that throws therefore
// leaves the record empty, and callers test the result before they use it.
template <class Record>
std::optional<Record> Read(base::ByteView input) {
  std::optional<Record> record;
  Accepts([&] { record = core::DotNetJsonProvider().FromJson<Record>(base::AsText(input)); });
  return record;
}

// Goes through the same provider as Read, so a seed has the field names and formats that the
// reader expects.
template <class Record>
base::Bytes Write(const Record& record) {
  return base::ToBytes(core::DotNetJsonProvider().ToJson(record));
}

/// What the live-ops controller asks of an event that it has read.
void Look(liveops::LiveOpsEventConfig& event) {
  std::string error;
  // The getters below run only on an event that passed IsValid; any other is dropped here.
  if (!event.IsValid(error)) return;
  base::DateTime start;
  event.IsValidStartDate();
  event.GetStartDate(start);
  event.GetConditions();
  event.GetConditionsMeta();
  event.GetPackIds();
  // Update takes a pointer to its source, so it is given a separate copy and the event is not read
  // while it is being changed.
  const liveops::LiveOpsEventConfig copy = event;
  event.Update(&copy);
}

}  // namespace

Seeds MakeSeeds() {
  Seeds seeds = ShippedAssets(engine::AssetKind::Data, "", 1000);
  // Needs at least one shipped data asset, and the first must be JSON. It is stored in the binary
  // form, as a seed for the DecodeValue call that opens Fuzz.
  seeds.push_back(storage::EncodeValue(base::ParseJson(base::AsText(seeds.front()))));
  seeds.push_back(Write(CachedResourceMeta{"9f2c", 604800, "06/15/2026 12:00:00"}));
  seeds.push_back(Write(CoordResponseModel{.success = true, .content = {{{{"http://cdn"}}}}}));
  seeds.push_back(Write(std::vector{ResourceResponseModel{"font", "9f2c", "font", 60}}));
  seeds.push_back(Write(storage::ZvrContentData{"name", true, {{"a", 1}}, {{"b", "/a/b"}}}));
  // Used twice: in a list of its own and in the cache index, where its key repeats the first
  // field.
  const dc::DailyChallengeContent may{"5_2024", "5_2024/1.zvr", "2024-05-01", 202405};
  seeds.push_back(Write(std::vector{may}));
  seeds.push_back(Write(dc::CdnResponse{true, dc::CdnResponseUrls{{{"http://cdn/a"}}}, {}}));
  seeds.push_back(Write(dc::ServerTime{5, 2024}));
  dc::CacheManagerData index;
  index.DailyChallengeContents["5_2024"] = may;
  seeds.push_back(Write(index));
  dc::DailyChallengeCommonData progress{.InstallDateRaw = "638500000000000000", .FirstMonthRaw = "638500000000000000"};
  // Months is optional: emplace creates the empty map and returns it, and the index then adds the
  // entry.
  progress.Months.emplace()["5_2024"] = dc::DailyChallengeMonthData("5_2024", {1, 0.5f, 0});
  seeds.push_back(Write(progress));

  lo::LiveOpsEventConfig event;
  event.id = 4;
  event.updated_at = "v1";
  event.local_prefix = "lo";
  event.analytics_id = "spring";
  event.duration = 86400;
  event.seasonal_type = 1;
  // Only the first condition may use emplace. A second call would replace the map and lose
  // "start_date", so the next line goes through the dereferenced optional.
  event.conditions.emplace()["start_date"] = "2026-06-15T07:00:00Z";
  (*event.conditions)["levels_need"] = "3";
  const lo::LiveOpsConfigResource pack{11, "2026-06-01T00:00:00Z", "levels.zvr", 100};
  event.level_pack = event.resource_pack = event.localization = event.banner_pack = pack;
  event.custom_awards = lo::LiveOpsCustomAwardMeta{2, "a", {{2003, 1}}};
  seeds.push_back(Write(lo::LiveOpsConfig{{event}}));
  // Reads back the seed that was just pushed, so it has to stay directly behind its push_back. A
  // seed that its own reader refuses would lead Fuzz only into the failing path.
  Check(Read<lo::LiveOpsConfig>(seeds.back()).has_value(), "the live-ops config reads its seed");
  seeds.push_back(Write(lo::CdnResponse{true, lo::CdnResponseUrls{{{"http://cdn/a"}}}, {}}));
  Check(Read<lo::CdnResponse>(seeds.back()).has_value(), "the live-ops CDN list reads its seed");
  seeds.push_back(Write(lo::LiveOpsSequence{{{0, 1, "l1"}, {1, 2, "l2"}}, {{"award", 2, 1}}}));
  Check(Read<lo::LiveOpsSequence>(seeds.back()).has_value(), "the sequence reads its seed");
  seeds.push_back(Write(lo::ResourceManagerData{"9f2c", {{"http://cdn/a"}}, 0}));
  return seeds;
}

void Fuzz(base::ByteView input) {
  // Comes before the JSON parse because binary input is seldom valid JSON and would leave at the
  // return below without reaching DecodeValue.
  Accepts([&] { base::ToJson(storage::DecodeValue(input)); });

  const auto value = base::TryParseJson(base::AsText(input));
  if (!value) return;
  // Asks only that the written text parses again; equality is asked of the binary form on the next
  // line.
  Check(base::TryParseJson(base::ToJson(*value)).has_value(), "what was read can be written and read again");
  Check(storage::DecodeValue(storage::EncodeValue(*value)) == *value, "the binary form loses nothing");

  // A fixed date instead of the clock, so that the same input takes the same path on each run.
  if (const auto meta = Read<CachedResourceMeta>(input)) meta->IsExpired(base::DateTime(2026, 6, 15));
  Read<CoordResponseModel>(input);
  Read<std::vector<ResourceResponseModel>>(input);
  Read<storage::ZvrContentData>(input);

  // Comparing takes two entries; a list with none or one is only read.
  if (const auto entries = Read<std::vector<dc::DailyChallengeContent>>(input); entries && entries->size() > 1) {
    (*entries)[0].CompareTo((*entries)[1]);
  }
  Read<dc::CdnResponse>(input);
  Read<dc::ServerTime>(input);
  Read<dc::CacheManagerData>(input);
  // Two things can be absent here: the record, when reading failed, and its Months, when the text
  // had none.
  if (const auto progress = Read<dc::DailyChallengeCommonData>(input); progress && progress->Months) {
    for (const auto& [key, month] : *progress->Months) {
      // Goes one step beyond the count on purpose: a Count() of 3 asks for days 0 to 4, so Get
      // also has to cope with days on either side of 1 to 3.
      for (int day = 0; day <= month.Count() + 1; ++day) month.Get(day);
    }
  }

  // Not const, unlike most results here, because Look calls Update on the events.
  if (auto config = Read<lo::LiveOpsConfig>(input)) {
    Check(lo::LiveOpsConfig::Equals(&*config, &*config), "a config equals itself");
    for (lo::LiveOpsEventConfig& event : config->content) Look(event);
  }
  Read<lo::CdnResponse>(input);
  if (const auto sequence = Read<lo::LiveOpsSequence>(input)) sequence->IsPlayable();
  Read<lo::CacheManagerData>(input);
  Read<lo::ResourceManagerData>(input);
  // Read wraps this in a second optional: the outer one tells whether reading succeeded, the inner
  // one whether there was any progress in the text.
  Read<std::optional<lo::LiveOpsCommonProgress>>(input);
  if (auto stored = Read<lo::LiveOpsSubControllerConfigData>(input)) {
    // A config nested in stored data gets the same treatment as one read directly.
    for (lo::LiveOpsEventConfig& event : stored->Config.content) Look(event);
  }
}

}  // namespace tessaly::fuzz
