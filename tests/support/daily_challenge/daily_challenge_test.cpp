/*
 * Sets up the services that daily challenge tests share, and lets a test move the wall clock or
 * change the settings during a run.
 */
#include "support/daily_challenge/daily_challenge_test.h"

#include "core/data/player_prefs_data_provider.h"
#include "daily_challenge/register_components.h"
#include "engine/scene/type_registry.h"

namespace tessaly::test {

// `Store` is built from `Json`, which must therefore stay declared before it in the class.
DailyChallengeTest::DailyChallengeTest()
    : Store(std::make_shared<core::PlayerPrefsDataProvider>(Json)),
      Settings(std::make_shared<daily_challenge::DailyChallengeSettings>()) {
  daily_challenge::RegisterComponents(engine::TypeRegistry::Instance());
}

DailyChallengeTest::~DailyChallengeTest() = default;

void DailyChallengeTest::SetNow(base::DateTime now) {
  Clock().SetWall(std::chrono::system_clock::time_point(std::chrono::seconds(now.ToUnixSeconds())));
}

void DailyChallengeTest::Configure(std::string_view json) {
  base::ReadContext context;
  // Reads into the existing object, so a module that already holds `Settings` meets the new
  // values.
  base::FromValue(Json->Read(json), *Settings, context);
}

}  // namespace tessaly::test
