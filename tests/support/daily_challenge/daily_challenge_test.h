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
#include "support/backend/month_packages.h"
#include "support/ui/ui_test.h"

namespace tessaly::test {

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
