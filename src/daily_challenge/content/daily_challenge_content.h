#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"

namespace tessaly::daily_challenge {

/// One entry of the content catalogue: a month's package. The JSON members have the field names.
struct DailyChallengeContent {
  /// The month key "M_YYYY".
  std::string date;
  /// Below a CDN base.
  std::string dc_path;
  /// The package's version; only compared for equality.
  std::string updated_at;
  /// The month's cup; 0 for none.
  std::uint32_t award_id = 0;

  /// The catalogue's order: the year parts compared as text, then the month parts likewise, newest first, so "9"
  /// comes before "12". Negative when this goes before `other`.
  int CompareTo(const DailyChallengeContent& other) const;

  void Describe(base::Fields& fields);
  bool operator==(const DailyChallengeContent&) const = default;
};

struct CdnResponseUrls {
  std::optional<std::vector<std::string>> cdn;

  void Describe(base::Fields& fields);
};

/// The reply of the CDN list.
struct CdnResponse {
  bool success = false;
  std::optional<CdnResponseUrls> content;
  std::optional<std::vector<std::string>> errors;

  void Describe(base::Fields& fields);
};

}  // namespace tessaly::daily_challenge
