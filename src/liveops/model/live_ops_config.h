#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/fields.h"
#include "base/ordered_map.h"
#include "liveops/model/live_ops_conditions.h"
#include "liveops/model/pack_id.h"

// The live-ops config as the backend sends it: {"content": [event, ...]}. Keys are the field names, exactly.

namespace tessaly::liveops {

enum class LiveOpsEventType { map = 0, postcard = 1 };
TESSALY_ENUM_NAMES(LiveOpsEventType, map, postcard)

/// One pack of an event. Its "updated_at" is also the pack's version, in the server form of live_ops_time.h.
struct LiveOpsConfigResource {
  std::int32_t id = 0;
  std::string updated_at;
  /// Relative to the CDN base.
  std::string url;
  std::int32_t size = 0;

  void Describe(base::Fields& fields);
};

struct LiveOpsCustomAwardItemMeta {
  /// The award in the awards catalog.
  std::uint32_t external_id = 0;
  /// What a sequence reward of type "award" names.
  std::int32_t value = 0;

  void Describe(base::Fields& fields);
};

struct LiveOpsCustomAwardMeta {
  std::int32_t id = 0;
  std::string updated_at;
  std::vector<LiveOpsCustomAwardItemMeta> awards;

  void Describe(base::Fields& fields);
};

struct LiveOpsEventConfig {
  std::int32_t id = 0;
  std::string updated_at;
  std::string local_prefix;
  std::string analytics_id;
  bool start_event = false;
  /// Seconds.
  std::int32_t duration = 0;
  std::int32_t duration_min = 0;
  bool is_preview = false;
  bool is_universal = false;
  /// Condition names to their values, in the order of the document.
  std::optional<base::OrderedMap<std::string, std::string>> conditions;
  /// A `LiveOpsEventType`, kept as a number so that an unknown one fails `IsValid` rather than the whole document.
  std::int32_t seasonal_type = 0;
  std::optional<LiveOpsCustomAwardMeta> custom_awards;
  std::optional<LiveOpsConfigResource> level_pack;
  std::optional<LiveOpsConfigResource> resource_pack;
  std::optional<LiveOpsConfigResource> localization;
  std::optional<LiveOpsConfigResource> banner_pack;

  void Describe(base::Fields& fields);

  /// False with the name of the first failing field or condition in `error`. Supplies an empty "conditions".
  bool IsValid(std::string& error);
  /// True without a "start_date" condition; false for an empty or unreadable one.
  bool IsValidStartDate() const;
  /// The "start_date" condition as local time; false with the minimum date when absent, empty or unreadable.
  bool GetStartDate(base::DateTime& dateTime) const;
  /// Parsed once, in the order of "conditions".
  const std::vector<LiveOpsCondition>& GetConditions() const;
  LiveopsEventConditionsMeta GetConditionsMeta() const;
  /// Banner (when present), resources, levels, localization.
  std::vector<PackId> GetPackIds() const;
  /// The descriptor of one pack kind, or null.
  const LiveOpsConfigResource* GetPack(LiveOpsResourceType type) const;
  LiveOpsEventType EventType() const { return static_cast<LiveOpsEventType>(seasonal_type); }

  /// Takes a newer version of the same event: its stamp and whichever pack descriptors changed stamp. Nothing else.
  void Update(const LiveOpsEventConfig* newVersion);

 private:
  mutable std::optional<std::vector<LiveOpsCondition>> _parsedConditions;
};

struct LiveOpsConfig {
  std::vector<LiveOpsEventConfig> content;

  void Describe(base::Fields& fields);

  const LiveOpsEventConfig* Find(std::int32_t id) const;

  /// The same events with the same stamps, theirs and their packs', in any order. Nothing else counts.
  static bool Equals(const LiveOpsConfig* first, const LiveOpsConfig* second);
  /// Both absent, or both present with equal stamps.
  static bool Equals(const LiveOpsConfigResource* first, const LiveOpsConfigResource* second);
};

}  // namespace tessaly::liveops
