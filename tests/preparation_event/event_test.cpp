/*
 * Runs a SubControllerProcessor through whole event lives on a fake host, with recording callbacks
 * in place of popups, sounds and award claims. SetBalance serializes a level chain into
 * balanceBytes, Config builds an event whose packages count as downloaded, and SetEvents hands the
 * list to the processor, which reads the balance back through the services wired in Start. Tests
 * then move the event on by winning levels or skipping time, and check its state, the recorded
 * calls and the analytics. Restart builds a new processor over the same files, so what a test sees
 * afterwards comes from saved data.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/extensions/date_times.h"
#include "core/timers/wall_clock_timers.h"
#include "core/utils/z_time.h"
#include "events/packages/common_event_packages_service.h"
#include "events/toolkit/event_deeplink.h"
#include "preparation_event/controller/i_event_preparation_adapter.h"
#include "preparation_event/data/preparation_data_files.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/event_preparation_package_data.h"
#include "preparation_event/packages/package_needs.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/packages/stated_reads.h"
#include "preparation_event/records/containers.h"
#include "preparation_event/sub_controllers/preparation_event_feature_notifications.h"
#include "preparation_event/sub_controllers/sub_controller_deep_link.h"
#include "preparation_event/sub_controllers/sub_controller_processor.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "presentation/localization/files/authored_files.h"
#include "presentation/sound/sound_engine_settings.h"
#include "storage/serializer/generated.h"
#include "support/events/fake_hosts.h"
#include "support/events/fake_packages.h"
#include "support/platform/analytics_events.h"
#include "support/storage/storage_test.h"
#include "ui/feature_data/feature_themes.h"

namespace tessaly::preparation_event {
namespace {

using events::MasterConfigEventPackage;
using enum PreparationEventState;

using test::FakePackages;

// The services get this same clock, so tests can compare times exactly, such as a finish at Now()
// + 3600. That needs a clock which moves by Skip and not between two reads.
std::uint32_t Now() {
  return core::ToUnixTimestamp(core::ZTime::Now());
}

/// A host that offers VIP mode and notes when the extra time of an event ran out.
class VipAdapter final : public IEventPreparationAdapter {
 public:
  // One entry per call, so comparing the whole vector also catches a second notice for the same
  // event.
  std::vector<std::uint32_t> extraTimeOver;
  bool SupportsVipMode() const override { return true; }
  void OnVipModeExtraTimeIsOver(std::uint32_t eventId) override { extraTimeOver.push_back(eventId); }
};

class PreparationEventTest : public test::StorageTest {
 protected:
  // Created once per test and shared with each processor, so a package put here still counts as
  // downloaded after Restart.
  std::shared_ptr<FakePackages> packages = std::make_shared<FakePackages>();
  // Restart does not clear this, so an expected {3001} at the end of a test covers the claims of
  // both runs.
  std::vector<std::uint32_t> claimed;
  base::Bytes balanceBytes;
  // Stays null unless a test sets it, so by default a read of the resources settings finds no
  // asset.
  base::Ref<engine::Asset> resourcesData;
  /// The other assets of the packages by name, and how often each name was read.
  std::map<std::string, base::Ref<engine::Asset>, std::less<>> bundleAssets;
  // Counted before the lookup, so reads that find nothing are included.
  std::map<std::string, int, std::less<>> bundleReads;
  std::vector<std::string> soundCalls;
  test::FakeAppController app;
  VipAdapter vipAdapter;
  // Read in Start alone: changing it has no effect until the processor is started again.
  // vipExtraTime is read by Config instead, so it applies to configs built afterwards.
  bool supportsVip = false;
  std::uint32_t vipExtraTime = 0;
  /// The finish popups that opened: "win", "lose", "vip win" or "vip lose".
  std::vector<std::string> popups;
  // The services hold a raw pointer to this object. It is declared before the processor so that
  // the fixture releases the processor first at teardown.
  std::unique_ptr<PreparationDataFiles> files;
  std::shared_ptr<SubControllerProcessor> processor;

  PreparationEventTest() {
    SetBalance(12);
    Start();
  }

  // A caller with a running processor must reset it first, because the assignment to files
  // destroys the object that the old services still point to.
  void Start() {
    files = std::make_unique<PreparationDataFiles>(SharedStorage(), SaveFolder() / "prep", &app.SessionStateChanged);
    PreparationServices services;
    services.files = files.get();
    services.packages = packages;
    // Looks at balanceBytes when called, not when wired, so SetBalance can change the balance
    // under a running processor. The result is a copy that a later SetBalance leaves alone. Empty
    // bytes read as a missing resource.
    services.readZvrResource = [this](const MasterConfigEventPackage&, std::string_view name) {
      return name == "balance" && !balanceBytes.empty() ? std::make_shared<const base::Bytes>(balanceBytes) : nullptr;
    };
    services.loadBundleAsset = [this](const MasterConfigEventPackage&, std::uint32_t, std::string_view name) {
      ++bundleReads[std::string(name)];
      if (name == "EventPreparationData") return resourcesData;
      const auto found = bundleAssets.find(name);
      return found == bundleAssets.end() ? base::Ref<engine::Asset>{} : found->second;
    };
    // Notes the number of the package type: registering Resources gives "add 2", and removing
    // Banner gives "remove 1".
    services.addSounds = [this](std::uint32_t, std::uint32_t part, presentation::ISoundEngineSettings&) {
      soundCalls.push_back("add " + std::to_string(part));
    };
    services.removeSounds = [this](std::uint32_t, std::uint32_t part) {
      soundCalls.push_back("remove " + std::to_string(part));
    };
    services.claimAward = [this](std::uint32_t id) { claimed.push_back(id); };
    services.segment = [] { return 0u; };
    services.now = [] { return Now(); };
    services.timers = [] { return core::WallClockTimers::Instance(); };
    if (supportsVip) services.adapter = &vipAdapter;
    // Reports the popup as opened but never runs the action it is given. Tests that need the
    // popup's later steps call FinishLosePopupOpened and FinishLosePopupClosed themselves.
    services.openFinishPopup = [this](PreparationEvent&, bool isWin, base::Action) {
      popups.push_back(isWin ? "win" : "lose");
      return true;
    };
    services.openVipFinishPopup = [this](PreparationEvent&, bool isWin, base::Action) {
      popups.push_back(isWin ? "vip win" : "vip lose");
      return true;
    };
    processor = std::make_shared<SubControllerProcessor>(std::move(services));
    // The local services object was moved from on the line above, so the processor's own copy is
    // passed.
    processor->Initialize(processor->Services(), &app);
  }
  /// The next run over the same files.
  void Restart() {
    // The stop is raised while the processor and the files are still alive, and Settle lets
    // pending work end before either goes. The processor is released before the files it points
    // to. Balance bytes, packages and recorded calls carry over to the next run.
    app.SessionStateChanged.Raise(platform::ZorSessionState::stopped);
    Settle();
    processor.reset();
    files.reset();
    Reopen();
    Start();
  }

  /// `levels` levels, a reward on every third and on the last.
  void SetBalance(int levels, LevelsMode mode = LevelsMode::Default, VipMode vip = VipMode::Disabled) {
    EventBalance balance;
    auto segment = std::make_shared<SegmentBalance>();
    // The level list is optional, so it has to be created before levels can be pushed into it.
    segment->balance.emplace();
    for (int i = 0; i < levels; ++i) {
      auto level = std::make_shared<LevelBalance>();
      level->levelId = "L" + std::to_string(i);
      // Difficulty starts at 1, which leaves 0 free to mean that the current level is not in the
      // segment.
      level->difficulty = static_cast<std::uint32_t>(i + 1);
      // A reward closes a stage. Twelve levels have rewards at indexes 2, 5, 8 and 11, which makes
      // four stages; four levels would have them at 2 and 3, the last stage being a single level.
      if (i % 3 == 2 || i == levels - 1) level->showItemIds = IdList{{"item" + std::to_string(i)}};
      segment->balance->push_back(level);
    }
    balance.segmentsBalance = std::vector{segment};
    balance.levelsMode = mode;
    balance.vipSettings = std::make_shared<VipSettings>();
    balance.vipSettings->mode = vip;
    balance.vipSettings->benefits = VipBenefits{{0, "a"}, {1, "b"}, {2, "c"}};
    // The balance goes in as serialized bytes, so each test also passes through the real parsing
    // and validation.
    balanceBytes = EventBalanceGeneratedContainer::SerializeContainer(balance);
  }

  events::MasterConfigEventPtr Config(std::uint32_t id, std::uint32_t duration = 3600,
                                      std::uint32_t levelsVersion = 1) {
    auto config = std::make_shared<events::MasterConfigEvent>();
    config->Meta = std::make_shared<events::MasterConfigEventMeta>();
    config->Meta->EventType = 101;
    config->Meta->EventId = id;
    config->Meta->AnalyticsId = "prep_" + std::to_string(id);
    config->Meta->DurationSec = duration;
    // Types 1, 2 and 4 are the banner, resources and levels packages. Package ids are the event id
    // times ten plus the type, so event 7 has 71, 72 and 74. levelsVersion changes the levels
    // package alone.
    for (const std::uint32_t type : {1u, 2u, 4u}) {
      auto package = std::make_shared<MasterConfigEventPackage>(MasterConfigEventPackage{
          type, id * 10 + type, type == 4 ? levelsVersion : 1u, 100, "p/" + std::to_string(type)});
      config->Packages.push_back(package);
      // Marks the package as downloaded each time Config is called. A test that wants a download
      // request must erase the entry afterwards.
      packages->Put(*package);
    }
    // Listed from the larger id to the smaller, so a claim of 3001 on winning cannot come from
    // taking the first entry.
    config->Awards = {std::make_shared<events::MasterConfigEventAward>(events::MasterConfigEventAward{3002, 2}),
                      std::make_shared<events::MasterConfigEventAward>(events::MasterConfigEventAward{3001, 1})};
    config->SpecificConfigData =
        std::make_shared<base::Bytes>(PreparationEventSpecificConfigGeneratedContainer::SerializeContainer(
            PreparationEventSpecificConfig{vipExtraTime}));
    return config;
  }

  // Gives the reported states of one event in order, as "state:message". The colon stays when the
  // message is empty, as in "active:".
  std::vector<std::string> States(std::uint32_t id) {
    std::vector<std::string> states;
    for (const auto& event : test::AnalyticsEvents("lo_state")) {
      if (event["uid"] == std::to_string(id)) states.push_back(event["state"] + ":" + event["message"]);
    }
    return states;
  }

  void WinLevels(const std::shared_ptr<PreparationEvent>& event, int count) {
    // Each call completes the current level and moves one step on. Completing the last level
    // completes the event, so the count should not go beyond the levels that are left.
    for (int i = 0; i < count; ++i) event->LevelsStrategy().EventLevelCompleted();
  }
};

TEST_F(PreparationEventTest, AFirstInstallAsksOnceToClearTheCachedConfig) {
  EXPECT_TRUE(processor->IsNewModuleVersion()) << "the saved version reads 1.0.0";
  // Handling an event list clears the flag even when there is no list. The restart then shows that
  // the new version was saved and not just kept in memory.
  processor->SetEvents(std::nullopt);
  EXPECT_FALSE(processor->IsNewModuleVersion());
  Restart();
  EXPECT_FALSE(processor->IsNewModuleVersion());
}

TEST_F(PreparationEventTest, ANewEventWaitsThenRunsWithItsBalance) {
  processor->SetEvents(std::vector{Config(7)});
  const auto event = processor->GetEvent(7);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->State(), Active);
  EXPECT_EQ(event->EventData().StartTime(), Now());
  EXPECT_EQ(event->EventData().FinishTime(), Now() + 3600);
  EXPECT_TRUE(event->Packages().IsLevelsValidated());
  EXPECT_EQ(event->LevelsStrategy().Type(), LevelsStrategyType::EventLevels);
  EXPECT_EQ(event->FinishEventStrategy().Type(), FinishEventStrategyType::ByTimeAndWin);
  // The accepted balance reports the state again while the event still waits, and the banner and resources
  // packages once each as they first arrive.
  EXPECT_EQ(States(7), (std::vector<std::string>{"new:", "wait:wait_condition", "wait:wait_condition",
                                                 "active:", "active:", "active:"}));
  EXPECT_EQ(processor->GetCachedEventsIds(Active), (std::vector<std::uint32_t>{7}));
  EXPECT_EQ(event->CurrentLevelDifficulty(), 1u);
  EXPECT_EQ(event->Stage(), 1u);
  Settle();
  EXPECT_TRUE(files->Config(7)->IsExistsOnDisk()) << "a first-seen event's configuration is saved with it";
}

TEST_F(PreparationEventTest, WinningTheLastLevelCompletesAndClaimsTheSmallestAward) {
  processor->SetEvents(std::vector{Config(7)});
  const auto event = processor->GetEvent(7);
  // Wins levels 0 to 3 and stops at index 4. The first reward is at index 2, so one stage has been
  // finished and the event is in its second.
  WinLevels(event, 4);
  EXPECT_EQ(event->CurrentLevelIndex(), 4);
  EXPECT_EQ(event->EventData().CurrentLevelId(), "L4");
  EXPECT_EQ(event->Stage(), 2u);
  EXPECT_EQ(test::AnalyticsEvents("lo_stage_finish").size(), 1u);
  Restart();
  processor->SetEvents(std::vector{Config(7)});
  const auto reloaded = processor->GetEvent(7);
  EXPECT_EQ(reloaded->CurrentLevelIndex(), 4) << "the level survives a restart";
  // Completes levels 4 to 11, the remaining eight of twelve. One win fewer would leave the event
  // active.
  WinLevels(reloaded, 8);
  EXPECT_EQ(reloaded->State(), Completed);
  EXPECT_TRUE(reloaded->EventData().Flag(PreparationEventFlags::IsWin));
  EXPECT_EQ(claimed, (std::vector<std::uint32_t>{3001}));
}

TEST_F(PreparationEventTest, ALevelOutsideTheSegmentHasNoStageAndNoDifficulty) {
  processor->SetEvents(std::vector{Config(7)});
  const auto event = processor->GetEvent(7);
  event->SetCurrentLevel(-1, "gone", 0);
  EXPECT_EQ(event->CurrentLevelIndex(), -1);
  EXPECT_EQ(event->CurrentLevelDifficulty(), 0u);
  // Drops earlier reports, so the check below sees only what completing this unknown level sends.
  test::ClearAnalyticsEvents();
  event->LevelsStrategy().EventLevelCompleted();
  EXPECT_TRUE(test::AnalyticsEvents("lo_stage_finish").empty());
  EXPECT_EQ(event->CurrentLevelIndex(), 0) << "it goes on with the next step";

  // Index 40 lies past the twelve levels. Completing it ends the event, whereas completing index
  // -1 went on to index 0.
  event->SetCurrentLevel(40, "", 0);
  EXPECT_EQ(event->CurrentLevelDifficulty(), 0u);
  event->LevelsStrategy().EventLevelCompleted();
  EXPECT_EQ(event->State(), Completed) << "past the end counts as the last level";
}

TEST_F(PreparationEventTest, TheFinishTimeEndsTheEventOnce) {
  processor->SetEvents(std::vector{Config(7)});
  const auto event = processor->GetEvent(7);
  // Skips exactly the duration, so the event must finish on reaching its finish time and not a
  // second later.
  Skip(3600);
  EXPECT_EQ(event->State(), Finished);
  // Nobody saw it, so there is no popup: it is hidden.
  EXPECT_FALSE(event->TryShowFinishLosePopup({}));
  EXPECT_TRUE(event->IsRemoved());
  // The processor has let the event go, but the test's shared pointer keeps it alive for the
  // second HideEvent below.
  EXPECT_EQ(processor->GetEvent(7), nullptr);
  event->HideEvent(false);
  EXPECT_EQ(test::AnalyticsEvents("lo_finish").size(), 1u) << "a disappeared event reports its finish once";
  EXPECT_EQ(test::AnalyticsEvents("lo_finish")[0]["reason"], "time");
  EXPECT_TRUE(processor->Data().IsEventDisappeared(7));
  EXPECT_TRUE(processor->GetCachedEventsIds(Active).empty());

  processor->SetEvents(std::vector{Config(7)});
  EXPECT_EQ(processor->GetEvent(7), nullptr) << "a disappeared id is ignored while listed";
}

TEST_F(PreparationEventTest, AnEventDroppedFromTheConfigLeavesNoFiles) {
  processor->SetEvents(std::vector{Config(7), Config(8)});
  processor->SetEvents(std::vector{Config(8)});
  EXPECT_EQ(processor->GetEvent(7), nullptr);
  EXPECT_EQ(States(7).back(), "disappeared:");
  Restart();
  processor->SetEvents(std::vector{Config(8)});
  Settle();
  EXPECT_FALSE(files->Event(7)->IsExistsOnDisk());
  EXPECT_FALSE(files->Config(7)->IsExistsOnDisk());
  EXPECT_FALSE(files->Packages(7)->IsExistsOnDisk());
  // The files are gone but the record of the state stays in the processor's data. An id dropped
  // from the configuration may start again when listed, unlike one that disappeared after its
  // finish.
  EXPECT_EQ(processor->Data().GetEvent(7)->state, DisappearedFromConfig);

  processor->SetEvents(std::vector{Config(7), Config(8)});
  ASSERT_TRUE(processor->GetEvent(7)) << "it comes back afresh";
  EXPECT_EQ(processor->GetEvent(7)->State(), Active);
}

TEST_F(PreparationEventTest, ABalanceAcceptedInAnEarlierRunIsValidatedInEachLaterOne) {
  processor->SetEvents(std::vector{Config(7)});
  ASSERT_TRUE(processor->IsLevelsValidated(7));
  // Run 2 loads what the first run saved, and run 3 loads what a run that had itself loaded the
  // event saved. A flag lost on the second save would show only in run 3.
  for (int run = 2; run <= 3; ++run) {
    Restart();
    int raised = 0;
    // Subscribed before SetEvents, because the validation is raised while the list is being
    // handled. The sum counts notices for event 7 of type 101.
    processor->EventLevelsValidated.Subscribe(
        [&](std::uint32_t type, std::uint32_t id, std::uint32_t) { raised += type == 101 && id == 7; });
    processor->SetEvents(std::vector{Config(7)});
    const auto event = processor->GetEvent(7);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->State(), Active);
    EXPECT_TRUE(event->Packages().Data().Flag(PreparationEventPackagesFlags::BalanceSet));
    EXPECT_TRUE(processor->IsLevelsValidated(7)) << "run " << run;
    // The next event list of the run says nothing new.
    processor->SetEvents(std::vector{Config(7)});
    EXPECT_EQ(raised, 1) << "run " << run;
  }
}

TEST_F(PreparationEventTest, AnEventThatVanishesBetweenRunsIsCleanedUp) {
  processor->SetEvents(std::vector{Config(7)});
  Restart();
  // In this run the event was never built from a configuration, so the cleanup has to start from
  // the saved data alone.
  processor->SetEvents(std::nullopt);
  Settle();
  EXPECT_EQ(processor->Data().GetEvent(7)->state, DisappearedFromConfig);
  EXPECT_TRUE(processor->GetCachedEventsIds(Active).empty()) << "no longer sent as cached";
  EXPECT_FALSE(files->Config(7)->IsExistsOnDisk());
  EXPECT_FALSE(files->Event(7)->IsExistsOnDisk());
}

TEST_F(PreparationEventTest, ANewLevelsVersionWaitsForTheScreen) {
  processor->SetEvents(std::vector{Config(7)});
  const auto event = processor->GetEvent(7);
  WinLevels(event, 2);
  // A shorter chain with the same ids arrives.
  SetBalance(6);
  const auto next = Config(7, 3600, 2);
  // Config has just marked version 2 of the levels package as downloaded. Erasing that entry
  // forces the processor to request it, and the test can then decide when the download ends.
  packages->onDisk.erase({4, 74, 2});
  processor->SetEvents(std::vector{next});
  ASSERT_EQ(packages->requests.size(), 1u);
  // The package must be on disk before success is reported, since the callback leads to the new
  // balance being read.
  packages->Put(*packages->requests[0].first);
  packages->requests[0].second(events::PackageCallbackReason::Success);
  EXPECT_TRUE(event->Packages().Data().Flag(PreparationEventPackagesFlags::NeedUpdateBalance));
  EXPECT_EQ(event->SegmentBalance()->LevelsCount(), 12) << "applied at the next screen opening";
  event->EventData().SetIsEventScreenShown(true);
  EXPECT_TRUE(event->Packages().TryUpdateBalance({}, nullptr, nullptr, nullptr) == false)
      << "the scene lacks the items, so the update is refused and dropped";
  EXPECT_FALSE(event->Packages().Data().Flag(PreparationEventPackagesFlags::NeedUpdateBalance));
}

TEST_F(PreparationEventTest, ACorruptBalanceIsReportedAndFetchedAgain) {
  // Three bytes that do not parse as a balance. They must not be empty, because empty bytes would
  // read as a missing resource and not a corrupt one.
  balanceBytes = {1, 2, 3};
  processor->SetEvents(std::vector{Config(7)});
  const auto event = processor->GetEvent(7);
  EXPECT_EQ(event->State(), Active);
  EXPECT_FALSE(event->Packages().IsLevelsValidated());
  EXPECT_FALSE(event->Packages().IsPackageDownloaded(events::EventPackageType::Levels)) << "its file is deleted";
  bool found = false;
  for (const auto& report : test::HandledExceptions()) {
    if (report["source"] == "package_4_74") {
      found = true;
      EXPECT_EQ(report["reason"], "parse_error");
      EXPECT_EQ(report["object"], "balance");
    }
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(States(7).back(), "wait:download_levels");
  // Rejected, so that the package keeper counts it toward its limit, and asked for again.
  const auto rejected = std::ranges::find(packages->log, "reject 74v1");
  ASSERT_NE(rejected, packages->log.end());
  // The search starts at the rejection, so a request made before it does not count: the package
  // must be asked for again afterwards.
  EXPECT_NE(std::find(rejected, packages->log.end(), "get 74v1"), packages->log.end());
}

TEST_F(PreparationEventTest, ALinkOpensALiveEventBeforeItsFinish) {
  processor->SetEvents(std::vector{Config(7), Config(8)});
  std::vector<std::uint32_t> opened;
  SubControllerDeepLink links([this] { return processor->Events(); },
                              [&](std::uint32_t eventId) {
                                opened.push_back(eventId);
                                return true;
                              });
  // Four links are tried. The first names event 8, the second names none and opens event 7, the
  // third names an unknown id and is reported with uid 0, and the last has another target, so
  // three reports are sent.
  EXPECT_TRUE(links.TryOpenByDeeplink(events::EventDeeplink("tessaly://preparation?eventid=8")));
  EXPECT_TRUE(links.TryOpenByDeeplink(events::EventDeeplink("tessaly://preparation")));
  EXPECT_FALSE(links.TryOpenByDeeplink(events::EventDeeplink("tessaly://preparation?eventid=12")));
  EXPECT_FALSE(links.TryOpenByDeeplink(events::EventDeeplink("tessaly://tournament")));
  EXPECT_EQ(opened, (std::vector<std::uint32_t>{8, 7}));
  const auto reports = test::AnalyticsEvents("lo_deeplink");
  ASSERT_EQ(reports.size(), 3u) << "another target is not reported";
  EXPECT_EQ(reports[0]["uid"], "8");
  EXPECT_EQ(reports[2]["uid"], "0");
  EXPECT_EQ(reports[2]["result"], "0");
}

TEST_F(PreparationEventTest, OnlyRunningEventsWithTheirContentGetReminders) {
  // The text callback returns the key itself, so a reminder's title can be checked against the
  // prefix of its key.
  PreparationEventFeatureNotifications feature([this] { return processor->Events(); },
                                               [](std::string_view key, std::uint32_t) { return std::string(key); });
  EXPECT_TRUE(feature.GetNotifications().empty());
  processor->SetEvents(std::vector{Config(7, 10 * 86'400)});
  const auto reminders = feature.GetNotifications();
  ASSERT_FALSE(reminders.empty());
  for (const auto& reminder : reminders) {
    EXPECT_EQ(reminder.EventId, 7u);
    EXPECT_EQ(reminder.EventType, 101u);
    EXPECT_GE(reminder.TimeUnixSec, Now());
    EXPECT_TRUE(reminder.Title.starts_with("um_holiday_notiffication_"));
  }
  // Sets the flag directly while the event is still active, so the flag alone has to stop the
  // reminders.
  processor->GetEvent(7)->EventData().SetFlag(PreparationEventFlags::IsWin, true);
  EXPECT_TRUE(feature.GetNotifications().empty()) << "a won event gets none";
}

// The reminders' titles and bodies are read through the road of the event's stated reads: over the days of an event
// long enough for every kind of reminder, each key that they read is one that the statement of the packages' needs
// gives, or the read is an error, which fails this test.
TEST_F(PreparationEventTest, TheRemindersReadOnlyTheTextsThatThePackagesStatementGives) {
  StatedReads reads([](std::uint32_t type) { return PreparationPackageNeeds(type, {}); });
  std::set<std::string, std::less<>> read;
  PreparationEventFeatureNotifications feature([this] { return processor->Events(); },
                                               [&](std::string_view key, std::uint32_t) {
                                                 reads.ExpectText(key);
                                                 read.emplace(key);
                                                 return std::string(key);
                                               });
  processor->SetEvents(std::vector{Config(7, 10 * 86'400)});
  // Reading comes before skipping, so the reads fall 0 to 9 days into the event, each before its
  // finish at 10 days. The set keeps each key once however many days repeat it.
  for (int day = 0; day < 10; ++day) {
    feature.GetNotifications();
    Skip(86'400);
  }
  EXPECT_EQ(read.size(), 10u) << "a title and a body for each of the five kinds of reminder";
}

TEST_F(PreparationEventTest, AMissingOrInvalidSettingsAssetDropsItsPackage) {
  processor->SetEvents(std::vector{Config(7)});
  // Hides the fixture member of the same name. The reference is used again after the second
  // SetEvents, so it relies on the processor keeping the same event object for a listed id.
  PackagesController& packages = processor->GetEvent(7)->Packages();
  EXPECT_FALSE(packages.GetResourcesData()) << "no asset";
  EXPECT_FALSE(packages.IsPackageDownloaded(events::EventPackageType::Resources));
  // The failed read dropped the package. Config marks it as downloaded again, so the next call
  // gets as far as checking the asset.
  processor->SetEvents(std::vector{Config(7)});
  resourcesData = engine::CreateAsset<EventPreparationData>();
  EXPECT_FALSE(packages.GetResourcesData()) << "an empty one is invalid";
  std::vector<std::string> messages;
  for (const auto& report : test::HandledExceptions()) {
    if (report["object"] == "EventPreparationData") messages.push_back(report["reason"] + " " + report["message"]);
  }
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "no_data event_id:7",
                          "invalid_value event_id:7. error: scene_settings_null,tutorial_pages_null,finish_win_null,"
                          "finish_lose_null,field_settings_null,localization_null,themes_null,sounds_null"}));
}

TEST_F(PreparationEventTest, ASourcesSettingsRegisterOnceAndGoWithTheEvent) {
  processor->SetEvents(std::vector{Config(7)});
  const auto event = processor->GetEvent(7);
  presentation::SoundEngineSettingsDynamic sounds({}, {}, 127);
  using enum events::EventPackageType;
  event->AddSoundSettings(sounds, Resources);
  // Adding again for the same package type makes no second call, so the log holds one "add 2".
  event->AddSoundSettings(sounds, Resources);
  EXPECT_TRUE(event->HasSettings(PreparationEvent::SettingsType::Sound, Resources));
  // The banner's sounds were never added, yet the removal still reaches the host and leaves the
  // registration of Resources in place.
  event->RemoveSoundSettings(Banner);
  EXPECT_TRUE(event->HasSettings(PreparationEvent::SettingsType::Sound, Resources));
  EXPECT_EQ(soundCalls, (std::vector<std::string>{"add 2", "remove 1"}));
  // Removing the event's data removes the registrations of both packages.
  processor->SetEvents(std::nullopt);
  EXPECT_EQ(soundCalls, (std::vector<std::string>{"add 2", "remove 1", "remove 1", "remove 2"}));
  EXPECT_FALSE(event->HasSettings(PreparationEvent::SettingsType::Sound, Resources));
}

TEST_F(PreparationEventTest, EachVersionOfAPackageIsReadOnce) {
  // Each read of a package makes its templates, texts and pictures anew, and they stay for the rest of the run, while
  // the menu asks for the banner at every visit and the screen adds its colours at every opening.
  bundleAssets["EventPreparation_ThemesProvider"] = engine::CreateAsset<ui::FeatureThemes>();
  const auto bannerData = engine::CreateAsset<EventPreparationBannerData>();
  auto& banner = engine::Node::Create("banner").AddComponent<EventPreparationBanner>();
  base::ReadContext context;
  // Fills the serialized fields that the banner data refers to, as loading the asset would; an
  // empty asset would not do as valid data.
  base::FromValue(
      base::Value(base::Value::Map{
          {"bannerPhone", base::Value::ReferenceTo(&banner)},
          {"themesProvider", base::Value::ReferenceTo(engine::CreateAsset<ui::FeatureThemes>().Get())},
          {"localizationTextFiles",
           base::Value::ReferenceTo(engine::CreateAsset<presentation::LocalizationTextFiles>().Get())},
          {"soundEngineSettings",
           base::Value::ReferenceTo(engine::CreateAsset<presentation::SoundEngineSettingsScriptable>().Get())}}),
      *bannerData, context);
  bundleAssets["EventPreparationBannerData"] = bannerData;
  const auto config = Config(7);
  processor->SetEvents(std::vector{config});
  const auto event = processor->GetEvent(7);
  PackagesController& controller = event->Packages();
  using enum events::EventPackageType;
  // Removing the theme settings makes the next visit add them again. A count of one then shows
  // that the asset was kept, and not merely that a registration was still in place.
  const auto visit = [&] {
    controller.GetBannerData(false);
    EXPECT_TRUE(controller.TryAddThemesSettings(Resources));
    event->RemoveThemeSettings(Resources);
  };
  for (int visits = 0; visits < 3; ++visits) visit();
  EXPECT_EQ(bundleReads["EventPreparationBannerData"], 1);
  EXPECT_EQ(bundleReads["EventPreparation_ThemesProvider"], 1);

  // Another version of the packages is read again.
  for (const auto& package : config->Packages) {
    package->UpdatedAtUnix = 2;
    packages->Put(*package);
  }
  visit();
  EXPECT_EQ(bundleReads["EventPreparationBannerData"], 2);
  EXPECT_EQ(bundleReads["EventPreparation_ThemesProvider"], 2);
}

/// Events with a VIP balance, under a host that offers VIP mode.
class PreparationVipTest : public PreparationEventTest {
 protected:
  // The base constructor has already started a processor without VIP support, so it is released
  // and started again after the settings change. Three levels make a single stage, with its reward
  // at index 2.
  PreparationVipTest() {
    supportsVip = true;
    vipExtraTime = 1800;
    SetBalance(3, LevelsMode::Default, VipMode::Enabled);
    processor.reset();
    Start();
  }
};

TEST_F(PreparationVipTest, AVipBalanceIsRefusedWithoutTheHostsVipMode) {
  supportsVip = false;
  processor.reset();
  Start();
  processor->SetEvents(std::vector{Config(7)});
  EXPECT_FALSE(processor->GetEvent(7)->Packages().IsLevelsValidated());
  EXPECT_EQ(processor->GetEvent(7)->FinishEventStrategy().Type(), FinishEventStrategyType::Dummy);
}

TEST_F(PreparationVipTest, ScenesWithoutTheVipPopupsAreNamed) {
  const auto data = engine::CreateAsset<EventPreparationData>();
  std::string error;
  EXPECT_FALSE(data->IsSceneSettingsValidForVip(error));
  EXPECT_EQ(error, "vip_finish_lose_popup_null,vip_finish_win_popup_null,vip_promo_popup_null");
}

TEST_F(PreparationVipTest, BuyingVipAddsTheExtraTimeAndTheSecondAward) {
  processor->SetEvents(std::vector{Config(7)});
  const auto event = processor->GetEvent(7);
  ASSERT_EQ(event->FinishEventStrategy().Type(), FinishEventStrategyType::Vip);
  int activated = 0;
  event->VipActivated.Subscribe([&] { ++activated; });
  WinLevels(event, 3);
  EXPECT_EQ(claimed, (std::vector<std::uint32_t>{3001}));
  // Set beforehand so that the check below can show that buying VIP clears it.
  event->EventData().SetNeedSkipFinishPopup(true);
  event->SetVip();
  event->SetVip();
  EXPECT_EQ(activated, 1) << "once";
  EXPECT_TRUE(event->IsVip());
  EXPECT_EQ(claimed, (std::vector<std::uint32_t>{3001, 3002})) << "a won event claims the VIP award";
  EXPECT_FALSE(event->EventData().NeedSkipFinishPopup());
  // No time has been skipped, so the finish is 3600 + 1800 = 5400 seconds from now. The second
  // SetVip must not add another 1800.
  EXPECT_EQ(event->EventData().FinishTime(), Now() + 3600 + 1800);
  EXPECT_TRUE(event->TryShowFinishWinPopup({}));
  EXPECT_EQ(popups, (std::vector<std::string>{"vip win"}));
}

TEST_F(PreparationVipTest, APlayerWithoutVipKeepsTheEventForTheExtraTime) {
  processor->SetEvents(std::vector{Config(7)});
  const auto event = processor->GetEvent(7);
  // Marks the event as seen. Without this the lose popup would not open.
  event->SetBannerShown("standard");
  Skip(3600);
  ASSERT_EQ(event->State(), Finished);
  EXPECT_TRUE(vipAdapter.extraTimeOver.empty());
  // During the extra time VIP is still offered.
  EXPECT_TRUE(event->TryShowFinishLosePopup({}));
  EXPECT_EQ(popups, (std::vector<std::string>{"vip lose"}));
  EXPECT_FALSE(event->IsRemoved());
  event->FinishLosePopupOpened();
  event->FinishLosePopupClosed();
  EXPECT_FALSE(event->IsRemoved()) << "the extra time is not over";
  // Its end hides the event that has shown its popup.
  Skip(1800);
  EXPECT_EQ(vipAdapter.extraTimeOver, (std::vector<std::uint32_t>{7}));
  EXPECT_TRUE(event->IsRemoved());
}

TEST_F(PreparationVipTest, AfterTheExtraTimeTheTimeIsUpPopupShowsOnceThenTheEventGoes) {
  processor->SetEvents(std::vector{Config(7)});
  const auto event = processor->GetEvent(7);
  event->SetBannerShown("standard");
  // Passes the finish and the end of the extra time in one skip. Both have to be handled, and the
  // host is told once.
  Skip(3600 + 1800);
  ASSERT_EQ(event->State(), Finished);
  EXPECT_EQ(vipAdapter.extraTimeOver, (std::vector<std::uint32_t>{7}));
  EXPECT_TRUE(event->EventData().Flag(PreparationEventFlags::IsExtraTimeFinished));
  EXPECT_TRUE(event->TryShowFinishLosePopup({}));
  EXPECT_EQ(popups, (std::vector<std::string>{"lose"})) << "nothing left to buy: the plain popup";
  event->FinishLosePopupOpened();
  event->FinishLosePopupClosed();
  // Closing the popup removes the event at once here, since no extra time is left to wait for.
  EXPECT_TRUE(event->IsRemoved());
}

TEST_F(PreparationVipTest, BuyingVipAfterTheFinishBringsTheEventBack) {
  processor->SetEvents(std::vector{Config(7)});
  const auto event = processor->GetEvent(7);
  Skip(3600);
  ASSERT_EQ(event->State(), Finished);
  event->SetVip();
  EXPECT_EQ(event->State(), Active);
  // The finish moves to 5400 seconds after the start. With 3600 already gone, 1800 remain; the
  // extra time is not counted from the moment of buying.
  EXPECT_EQ(event->EventData().FinishTime(), Now() + 1800);
  Skip(1800);
  EXPECT_EQ(event->State(), Finished);
  EXPECT_TRUE(event->IsVipFinished()) << "a VIP player's extra time is part of the finish";
  EXPECT_EQ(vipAdapter.extraTimeOver, (std::vector<std::uint32_t>{7}));
  // Never seen: no popup, and the event lingers until its auto-finish.
  EXPECT_FALSE(event->TryShowFinishLosePopup({}));
  EXPECT_FALSE(event->IsRemoved());
  // 2880 * 60 is 172,800 seconds, or 48 hours, and one more second takes the clock past that
  // point.
  Skip(2880 * 60 + 1);
  EXPECT_TRUE(event->IsRemoved());
}

}  // namespace
}  // namespace tessaly::preparation_event
