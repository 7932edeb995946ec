#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/object.h"
#include "core/data/data_provider.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_host.h"
#include "platform/config/ab_controller.h"
#include "support/backend/test_backend.h"
#include "support/ui/ui_test.h"

namespace tessaly::test {

/// A level pack as the content builder writes one: a sequence of two levels, each with its record.
base::Bytes PlayableLevelPack();

/// Plays the game around the module, and remembers what it was asked.
class FakeAppStateSender final : public base::Object, public liveops::ILiveOpsAppStateSender {
 public:
  bool tutorialComplete = true;
  std::int32_t sessionNumber = 1;
  std::int32_t levelsComplete = 0;
  base::DateTime installDate = base::DateTime(2026, 5, 1, 12, 0, 0);
  std::vector<std::string> requestedLevels;

  bool IsTutorialComplete() const override { return tutorialComplete; }
  std::int32_t SessionNumber() const override { return sessionNumber; }
  std::int32_t LevelsComplete() const override { return levelsComplete; }
  base::DateTime InstallDate() const override { return installDate; }
  bool CanShowReward(liveops::LiveOpsRewardType type) const override {
    return type == liveops::LiveOpsRewardType::Hint || type == liveops::LiveOpsRewardType::Medal;
  }
  void RequestLevelStart(const std::shared_ptr<liveops::PlayRequestData>& data) override {
    requestedLevels.push_back(data->LevelId);
  }
  std::int32_t GetContentSegment() const override { return 0; }
  bool ValidateLevelPack(std::string& /*error*/) override { return true; }
  std::string GetBannerType() const override { return "standard"; }
};

class FakeUiAdapter final : public base::Object, public liveops::ILiveOpsUiAdapter {
 public:
  int startScreens = 0;
  int readyToShow = 0;
  std::vector<liveops::LiveOpsAlertPopupType> alerts;

  void OpenStartScreen() override { ++startScreens; }
  void CloseStartScreen() override {}
  void OpenLoadingScreen() override {}
  void ReadyToShowEvent() override { ++readyToShow; }
  bool ShowEventFailed(liveops::LiveOpsAlertPopupType) override { return false; }
  void OpenAlertPopup(liveops::LiveOpsAlertPopupType type) override { alerts.push_back(type); }
};

class NoAbGroups final : public platform::IZorAbProvider {
 public:
  std::optional<std::string> GetGroup(std::string_view) const override { return std::nullopt; }
};

/// Keeps each record in the key/value store, as the host does, so that records survive a restart.
class StoreProgressCollection final : public liveops::ILiveOpsProgressCollection {
 public:
  explicit StoreProgressCollection(std::shared_ptr<core::IDataProvider> store) : _store(std::move(store)) {}

  std::vector<base::Value> GetAll() override { return {}; }
  bool DeleteAll() override { return false; }

 protected:
  void GetValue(std::string_view typeName, std::string_view id, core::DataSlot& value) override;
  void SetValue(std::string_view typeName, std::string_view id, const base::Value& value) override;
  bool DeleteValue(std::string_view typeName, std::string_view id) override;

 private:
  std::shared_ptr<core::IDataProvider> _store;
};

/// The module over the loopback backend, started as the host starts it. Each `Launch` is a new run of the application
/// over what the last one stored.
class LiveOpsTest : public UiTest {
 public:
  LiveOpsTest();
  ~LiveOpsTest() override;

  /// Starts a new run of the module over what the last one stored, as the host does at launch.
  void Launch();
  /// Runs frames until downloads and checks have settled.
  void Settle(double seconds = 3) { RunSeconds(seconds); }

  liveops::LiveOpsController& Controller() { return *_controller; }
  liveops::LiveOpsEvent* Current() { return _controller->CurrentEvent(); }
  std::shared_ptr<core::IDataProvider> Store() const { return _store; }
  /// Writes the backend's failure switches.
  void SetFailures(std::string_view lines);
  int CountCalls(std::string_view route) { return backend.CountCalls(route); }
  std::vector<std::string> AnalyticsNames(std::string_view prefix = "liveops_") const;

  TestBackend backend;
  std::shared_ptr<FakeAppStateSender> sender;
  std::shared_ptr<FakeUiAdapter> uiAdapter;

 private:
  base::Ref<ui::WindowsManager> _windows;
  std::shared_ptr<core::IDataProvider> _store;
  base::Ref<liveops::LiveOpsController> _controller;
};

}  // namespace tessaly::test
