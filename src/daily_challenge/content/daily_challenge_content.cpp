/*
 * Maps catalogue entries and the CDN reply to their JSON members, and orders the entries for the
 * download queue.
 */
#include "daily_challenge/content/daily_challenge_content.h"

#include "base/strings.h"

namespace tessaly::daily_challenge {

void DailyChallengeContent::Describe(base::Fields& fields) {
  fields.Optional("date", date);
  fields.Optional("dc_path", dc_path);
  fields.Optional("updated_at", updated_at);
  fields.Optional("award_id", award_id);
}

int DailyChallengeContent::CompareTo(const DailyChallengeContent& other) const {
  const auto a = base::Split(date, '_');
  const auto b = base::Split(other.date, '_');
  // A key without "_" gets an empty year and so goes after the dated ones.
  const std::string yearA = a.size() > 1 ? a[1] : "", yearB = b.size() > 1 ? b[1] : "";
  const int years = yearA.compare(yearB);
  const int order = years != 0 ? years : a.at(0).compare(b.at(0));
  // The sign is flipped: for "9_2024" against "12_2024" the years tie, "9" compares above "12",
  // and the result is -1.
  return order < 0 ? 1 : order > 0 ? -1 : 0;
}

void CdnResponseUrls::Describe(base::Fields& fields) {
  fields.Optional("cdn", cdn);
}

void CdnResponse::Describe(base::Fields& fields) {
  fields.Optional("success", success);
  fields.Optional("content", content);
  fields.Optional("errors", errors);
}

}  // namespace tessaly::daily_challenge
