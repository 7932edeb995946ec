#pragma once

#include <utility>

#include "awards/core/awards_manager.h"
#include "awards/core/awards_manager_settings.h"
#include "support/backend/test_backend.h"

namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::test {

/// Plays the host of the awards, and remembers what it was asked for.
class FakeAwardsHost final : public awards::IAwardsAdapterSounds, public awards::IAwardsAdapterChallenges {
 public:
  int clicks = 0;
  bool hasCalendar = true;
  /// Year and month.
  std::vector<std::pair<int, int>> calendars;

  void SoundRequest(awards::AwardsSoundPlacements) override { ++clicks; }
  bool OpenCalendar(int year, int month) override {
    calendars.emplace_back(year, month);
    return hasCalendar;
  }
};

/// The awards with their backend, as a member of a fixture whose platform services and texts are running.
class AwardsServices {
 public:
  TestBackend backend;
  std::shared_ptr<FakeAwardsHost> host = std::make_shared<FakeAwardsHost>();

  /// Registers the layer's components.
  AwardsServices();

  /// Connects the application to `backend` and makes a new manager with the shipped settings, over whatever the last
  /// one stored. The catalog arrives a few frames later.
  awards::AwardsManager& Start();
  /// `Start` in two steps, for a test that subscribes or stages a server in between.
  awards::AwardsManager& Create();
  void Init();
  void Stop() { _manager = nullptr; }

  awards::AwardsManager& Manager() const { return *_manager; }
  /// That of the last run.
  storage::LocalStorage& Storage() const { return *_storage; }
  /// The one shared instance: change it before `Start`.
  static awards::AwardsManagerSettings& Settings();

  /// Grants an event award, received now unless a time is given.
  void GrantMedal(std::uint32_t awardId, std::optional<base::DateTime> received = {});
  /// Grants a month's cup and reports its progress from 0, so that a won cup is unwatched.
  void GrantCup(int year, int month, int current, int required);

 private:
  std::shared_ptr<awards::AwardsManager> _manager;
  std::shared_ptr<storage::LocalStorage> _storage;
};

}  // namespace tessaly::test
