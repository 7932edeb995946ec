/*
 * Checks the settings twice: as built in code with no asset behind them, and as loaded from the
 * shipped asset against a local backend address.
 */
#include <gtest/gtest.h>

#include "daily_challenge/daily_challenge_settings.h"
#include "engine/assets/resources.h"
#include "net/http/backend_address.h"
#include "support/daily_challenge/daily_challenge_test.h"

namespace tessaly::daily_challenge {
namespace {

class SettingsTest : public test::DailyChallengeTest {};

TEST_F(SettingsTest, DefaultsAndTheShippedAssetPointAtTheLoopbackService) {
  const DailyChallengeSettings defaults;
  EXPECT_FALSE(defaults.UseStaticData());
  EXPECT_EQ(defaults.MonthBeforeInstallDate(), 3);
  EXPECT_EQ(defaults.InstallDateYear(), 2021);
  EXPECT_EQ(defaults.InstallDateMonth(), 1);
  EXPECT_EQ(defaults.RequestServerTimeTimeout(), 5);
  // These two timeouts need only be positive, so tuning them does not break the test.
  EXPECT_GT(defaults.RequestTimeoutConfigs(), 0);
  EXPECT_GT(defaults.RequestTimeoutContent(), 0);
  EXPECT_FALSE(defaults.UseLocalZvr());
  EXPECT_FALSE(defaults.UseCustomImagesForDays());

  // Set before the asset is fetched; the expected Url is this address followed by "/dc/".
  net::BackendAddress::Set("http://127.0.0.1:4123");
  const auto& shipped = engine::Resources::Require<DailyChallengeSettings>("daily_challenge/settings");
  EXPECT_EQ(shipped.Url(), "http://127.0.0.1:4123/dc/");
  EXPECT_EQ(shipped.AppId(), 332244);
  EXPECT_FALSE(shipped.UseLocalZvr());
}

}  // namespace
}  // namespace tessaly::daily_challenge
