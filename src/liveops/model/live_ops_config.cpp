/*
 * Checks downloaded event descriptions, reads their conditions, and compares or refreshes their
 * pack descriptors. IsValid is meant to pass before an event's values are relied on, since the
 * getters turn unreadable ones into defaults. Conditions are parsed once per event and kept, while
 * packs are reached by type through GetPack. Update brings one event's packs in line with a newer
 * description; LiveOpsConfig::Equals tells whether two whole configs carry the same events and
 * stamps.
 */
#include "liveops/model/live_ops_config.h"

#include <algorithm>

#include "core/logging/loggers.h"
#include "liveops/core/live_ops_time.h"

namespace tessaly::liveops {

void LiveOpsConfigResource::Describe(base::Fields& fields) {
  fields.Optional("id", id);
  fields.Optional("updated_at", updated_at);
  fields.Optional("url", url);
  fields.Optional("size", size);
}

void LiveOpsCustomAwardItemMeta::Describe(base::Fields& fields) {
  fields.Optional("external_id", external_id);
  fields.Optional("value", value);
}

void LiveOpsCustomAwardMeta::Describe(base::Fields& fields) {
  fields.Optional("id", id);
  fields.Optional("updated_at", updated_at);
  fields.Optional("awards", awards);
}

void LiveOpsEventConfig::Describe(base::Fields& fields) {
  fields.Optional("id", id);
  fields.Optional("updated_at", updated_at);
  fields.Optional("local_prefix", local_prefix);
  fields.Optional("analytics_id", analytics_id);
  fields.Optional("start_event", start_event);
  fields.Optional("duration", duration);
  fields.Optional("duration_min", duration_min);
  fields.Optional("is_preview", is_preview);
  fields.Optional("is_universal", is_universal);
  fields.Optional("conditions", conditions);
  fields.Optional("seasonal_type", seasonal_type);
  fields.Optional("custom_awards", custom_awards);
  fields.Optional("level_pack", level_pack);
  fields.Optional("resource_pack", resource_pack);
  fields.Optional("localization", localization);
  fields.Optional("banner_pack", banner_pack);
}

// Stops at the first field that fails and puts its name, or the condition's key, in `error`; on
// success `error` is left as it was. A missing banner_pack is accepted, unlike the other three
// packs.
bool LiveOpsEventConfig::IsValid(std::string& error) {
  const auto fail = [&error](std::string_view field) {
    error = field;
    return false;
  };
  if (id == 0) return fail("id");
  // A duration of 5 with a duration_min of 7 fails, as does any duration below 1.
  if (duration < 1 || duration < duration_min) return fail("duration");
  if (seasonal_type != 0 && seasonal_type != 1) return fail("seasonal_type");
  if (analytics_id.empty()) return fail("analytics_id");
  if (local_prefix.empty()) return fail("local_prefix");
  if (!resource_pack) return fail("resource_pack");
  if (!localization) return fail("localization");
  if (!level_pack) return fail("level_pack");
  if (!custom_awards) return fail("custom_awards");
  // The event itself is changed here: missing conditions become an empty set, which the loop below
  // can walk without a test.
  if (!conditions) conditions.emplace();
  if (!IsValidStartDate()) return fail("start_date");
  // A value that does not read as its type would otherwise throw wherever the targets are read, at every launch.
  for (const auto& [key, value] : *conditions) {
    // An unknown key only logs a warning: Parse gives it type None, which passes, so a new kind of
    // condition does not make the event invalid.
    if (!LiveOpsCondition::Parse(key, value).HasValueOfItsType()) return fail(key);
  }
  // The stamps are the packs' versions, compared in time order with the cached ones.
  const std::pair<std::string_view, const std::optional<LiveOpsConfigResource>*> packs[] = {
      {"banner_pack", &banner_pack},
      {"resource_pack", &resource_pack},
      {"localization", &localization},
      {"level_pack", &level_pack},
  };
  for (const auto& [name, pack] : packs) {
    // The stamp is tested only on packs that are present; of these four only the banner can still
    // be missing here.
    if (*pack && !ParseServerStamp((*pack)->updated_at)) return fail(name);
  }
  return true;
}

bool LiveOpsEventConfig::IsValidStartDate() const {
  if (!conditions) return true;
  const auto found = conditions->find("start_date");
  if (found == conditions->end()) return true;
  // A missing start_date is fine, but one that is present must be readable: an empty text fails
  // the event.
  return !found->second.empty() && ParseEventDate(found->second).has_value();
}

bool LiveOpsEventConfig::GetStartDate(base::DateTime& dateTime) const {
  // Set first so that every false return leaves the minimum date and not the caller's old value.
  dateTime = base::DateTime::MinValue();
  if (!conditions) return false;
  const auto found = conditions->find("start_date");
  if (found == conditions->end() || found->second.empty()) return false;
  const auto read = ParseEventDate(found->second);
  if (!read) {
    core::EngineLog().LogWarning("[liveops] Can't parse start_date: " + found->second);
    return false;
  }
  dateTime = *read;
  return true;
}

const std::vector<LiveOpsCondition>& LiveOpsEventConfig::GetConditions() const {
  // Parsed on the first call and kept, so later changes to `conditions` are not seen. Update
  // leaves `conditions` alone, and the list stays in step with it. Unknown keys stay in the list
  // as type None.
  if (!_parsedConditions) {
    _parsedConditions.emplace();
    if (conditions) {
      for (const auto& [key, value] : *conditions) _parsedConditions->push_back(LiveOpsCondition::Parse(key, value));
    }
  }
  return *_parsedConditions;
}

LiveopsEventConditionsMeta LiveOpsEventConfig::GetConditionsMeta() const {
  // Values that do not read as their type count as 0 here; `IsValid` keeps such an event from ever being offered.
  LiveopsEventConditionsMeta meta;
  for (const LiveOpsCondition& condition : GetConditions()) {
    // Worked out for every condition, though the date and the tutorial flag ignore it. A
    // levels_need of "abc" gives 0, the same as a missing one.
    const std::int32_t number = ParseConditionInt(condition.Value).value_or(0);
    switch (condition.ConditionType) {
      case LiveOpsConditionType::None:
        break;
      case LiveOpsConditionType::max_days_after_install:
        meta.max_days_after_install = number;
        break;
      case LiveOpsConditionType::max_sessions_after_install:
        meta.max_sessions_after_install = number;
        break;
      case LiveOpsConditionType::start_date:
        // The date stays text; LiveopsEventConditionsMeta::GetStartDate parses it when asked.
        meta.start_date = condition.Value;
        break;
      case LiveOpsConditionType::days_since_install:
        meta.days_since_install = number;
        break;
      case LiveOpsConditionType::sessions_since_install:
        meta.sessions_since_install = number;
        break;
      case LiveOpsConditionType::levels_need:
        meta.levels_need = number;
        break;
      case LiveOpsConditionType::after_completing_tutorial:
        meta.after_completing_tutorial = ParseConditionBool(condition.Value).value_or(false);
        break;
    }
  }
  return meta;
}

// Lists only the packs that are present, so the result has between zero and four ids.
std::vector<PackId> LiveOpsEventConfig::GetPackIds() const {
  std::vector<PackId> ids;
  if (banner_pack) ids.push_back({LiveOpsResourceType::Banner, banner_pack->id});
  if (resource_pack) ids.push_back({LiveOpsResourceType::ResourcePack, resource_pack->id});
  if (level_pack) ids.push_back({LiveOpsResourceType::LevelsPack, level_pack->id});
  if (localization) ids.push_back({LiveOpsResourceType::Localization, localization->id});
  return ids;
}

const LiveOpsConfigResource* LiveOpsEventConfig::GetPack(LiveOpsResourceType type) const {
  const std::optional<LiveOpsConfigResource>* pack = nullptr;
  switch (type) {
    case LiveOpsResourceType::ResourcePack:
      pack = &resource_pack;
      break;
    case LiveOpsResourceType::LevelsPack:
      pack = &level_pack;
      break;
    case LiveOpsResourceType::Localization:
      pack = &localization;
      break;
    case LiveOpsResourceType::Banner:
      pack = &banner_pack;
      break;
  }
  // Null for a pack the event does not have. Otherwise the pointer leads into this event, so it
  // must not be kept across an Update, which may replace or remove that pack.
  return pack && *pack ? &**pack : nullptr;
}

// Takes over the stamp and the four packs only; duration, conditions, awards and the other fields
// keep their old values. Null changes nothing.
void LiveOpsEventConfig::Update(const LiveOpsEventConfig* newVersion) {
  if (!newVersion) return;
  updated_at = newVersion->updated_at;
  const auto take = [](std::optional<LiveOpsConfigResource>& mine, const std::optional<LiveOpsConfigResource>& theirs) {
    // A missing pack reads as an empty stamp, so the has_value test below is what tells it from a
    // present pack whose stamp is empty. That test also guards the dereference of `theirs` in the
    // last comparison.
    const std::string_view myStamp = mine ? std::string_view(mine->updated_at) : std::string_view();
    const std::string_view theirStamp = theirs ? std::string_view(theirs->updated_at) : std::string_view();
    // Of the same stamp, a descriptor that differs is a damaged copy of the server's: it gives way too.
    if (myStamp != theirStamp || mine.has_value() != theirs.has_value() ||
        (mine && base::ToValue(*mine) != base::ToValue(*theirs))) {
      // Any difference counts, whichever stamp is newer: the new version wins. With equal stamps
      // but sizes 100 and 120 the pack is still replaced, and a pack missing from the new version
      // is removed.
      mine = theirs;
    }
  };
  take(banner_pack, newVersion->banner_pack);
  take(resource_pack, newVersion->resource_pack);
  take(level_pack, newVersion->level_pack);
  take(localization, newVersion->localization);
}

void LiveOpsConfig::Describe(base::Fields& fields) {
  fields.Optional("content", content);
}

const LiveOpsEventConfig* LiveOpsConfig::Find(std::int32_t id) const {
  // With a repeated id the first event is returned. The pointer leads into `content` and lasts
  // only until that list changes.
  const auto found = std::ranges::find(content, id, &LiveOpsEventConfig::id);
  return found == content.end() ? nullptr : &*found;
}

// Two missing packs are equal, a missing and a present one are not. Only the stamps count here,
// not url or size, which Update does compare.
bool LiveOpsConfig::Equals(const LiveOpsConfigResource* first, const LiveOpsConfigResource* second) {
  if (!first || !second) return !first && !second;
  return first->updated_at == second->updated_at;
}

bool LiveOpsConfig::Equals(const LiveOpsConfig* first, const LiveOpsConfig* second) {
  if (!first) return !second;
  // With equal sizes, pairing every event of `first` leaves none of `second` over, so one pass in
  // one direction is enough.
  if (!second || first->content.size() != second->content.size()) return false;
  const auto same = [](const LiveOpsEventConfig& one, const LiveOpsEventConfig& other) {
    if (one.id != other.id || one.updated_at != other.updated_at) return false;
    for (const auto type : {LiveOpsResourceType::Banner, LiveOpsResourceType::ResourcePack,
                            LiveOpsResourceType::Localization, LiveOpsResourceType::LevelsPack}) {
      if (!Equals(one.GetPack(type), other.GetPack(type))) return false;
    }
    return true;
  };
  // Each event pairs with one of the other's that nothing has paired with yet, so that a config whose events share an
  // id, which a server may send, still equals itself.
  std::vector<bool> paired(second->content.size());
  // The order of events does not matter: {A, B} equals {B, A}. {A, A} differs from {A, B}, because
  // the second A finds its only match already paired. Taking the first free match is enough, since
  // events that match the same one also match each other.
  for (const LiveOpsEventConfig& event : first->content) {
    std::size_t other = 0;
    while (other < paired.size() && (paired[other] || !same(event, second->content[other]))) ++other;
    if (other == paired.size()) return false;
    paired[other] = true;
  }
  return true;
}

}  // namespace tessaly::liveops
