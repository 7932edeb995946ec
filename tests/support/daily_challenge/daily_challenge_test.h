#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/date_time.h"
#include "core/data/data_provider.h"
#include "core/json/json_provider.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "support/ui/ui_test.h"

namespace tessaly::test {

/// The list of a month's titles, "Day N" for each day.
std::string MonthTitlesList(int month, int year);
/// A month's package as the content builder writes one: a title and a board for every day of the month, the titles
/// those of `MonthTitlesList` unless `titles` gives the list's text.
base::Bytes MonthPackage(int month, int year, std::optional<std::string_view> titles = std::nullopt);

/// The daily challenge's services with the texts and the themes, on a device in UTC, so local time is the clock's time.
class DailyChallengeTest : public UiTest {
 public:
  DailyChallengeTest();
  ~DailyChallengeTest() override;

  /// Moves the wall clock, as a user does in the device's settings.
  void SetNow(base::DateTime now);
  void SetNow(std::string_view iso) { SetNow(*base::DateTime::Parse(iso)); }
  /// Sets fields of `Settings` from a JSON object, as the asset would.
  void Configure(std::string_view json);

  std::shared_ptr<core::IJsonProvider> Json = std::make_shared<core::DotNetJsonProvider>();
  std::shared_ptr<core::IDataProvider> Store;
  std::shared_ptr<daily_challenge::DailyChallengeSettings> Settings;
};

}  // namespace tessaly::test
