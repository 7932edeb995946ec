/*
 * Checks two base classes that event types build on. The first reconciles a list of event configs
 * with live instances, asking its subclass whether a config is valid or finished and reporting
 * changes of the collection. The second keeps one piece of data in a file, falling back to fresh
 * data when the file is missing or cannot be used. Small subclasses implement the hooks and record
 * their calls, so the tests can check the order of steps and the reports sent on failure.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "events/framework/paths/path_files_utils.h"
#include "events/toolkit/processing/common_event_data_provider_base.h"
#include "events/toolkit/processing/common_events_processor_base.h"
#include "support/platform/analytics_events.h"
#include "support/platform/plugins_test.h"

namespace tessaly::events {
namespace {

// Only the event id is set, because the test hooks decide everything from it.
MasterConfigEventPtr Config(std::uint32_t eventId) {
  auto config = std::make_shared<MasterConfigEvent>();
  config->Meta = std::make_shared<MasterConfigEventMeta>();
  config->Meta->EventId = eventId;
  return config;
}

// Counts its initialisations and updates, which tells a newly made instance from one that was
// kept. Levels count as valid for odd ids.
struct TestInstance final : ICommonEventInstance {
  explicit TestInstance(std::uint32_t id) : id(id) {}
  std::uint32_t id;
  int initialized = 0;
  int updates = 0;
  std::uint32_t EventId() const override { return id; }
  bool IsLevelsValid() const override { return id % 2 == 1; }
  bool IsCanShowBanner() const override { return true; }
  bool IsCanShowFullUi() const override { return false; }
  void Initialize() override { ++initialized; }
  void UpdateConfig(const MasterConfigEvent&) override { ++updates; }
};

/// Decides by event id: 90s are invalid, 80s finished by their removal, 70s fully finished, 60s finished and no more.
class Processor final : public CommonEventsProcessorBase<TestInstance> {
 public:
  Processor() : CommonEventsProcessorBase(101) {}
  std::vector<std::string> calls;

 protected:
  std::optional<EventPlayInfo> GetEventInfo(TestInstance& ev) override {
    // Event 5 stands for an instance that exists but has no play info, so that lists of infos must
    // leave it out.
    if (ev.id == 5) return std::nullopt;
    return EventPlayInfo{101, ev.id};
  }
  void OnBeforeSetEvents() override { calls.push_back("before"); }
  // This overload serves an empty config list; the one with an argument gets the configs that are
  // still present, so that others can be marked.
  void MarkEventsFinishedAsRemoved() override { calls.push_back("all removed"); }
  bool IsConfigValid(const MasterConfigEvent& config) override { return config.Meta->EventId / 10 != 9; }
  void WorkWithInvalidConfig(const MasterConfigEvent& config) override {
    calls.push_back("invalid " + std::to_string(config.Meta->EventId));
  }
  void MarkEventsFinishedAsRemoved(const std::vector<MasterConfigEventPtr>& presented) override {
    calls.push_back("removed but " + std::to_string(presented.size()));
  }
  // Both flags are set on every call, whatever the result. For 81 the answer is true with
  // byRemove, for 71 true with fully, for 61 true with neither, and for 91 false.
  bool IsEventFinished(const MasterConfigEvent& config, bool& byRemove, bool& fully) override {
    const std::uint32_t tens = config.Meta->EventId / 10;
    byRemove = tens == 8;
    fully = tens == 7;
    return tens >= 6 && tens <= 8;
  }
  void RestoreRemovedEvent(const MasterConfigEvent& config) override {
    calls.push_back("restored " + std::to_string(config.Meta->EventId));
  }
  std::shared_ptr<TestInstance> CreateEventInstance(const MasterConfigEvent& config) override {
    return std::make_shared<TestInstance>(config.Meta->EventId);
  }
  void MoveEventToFullyFinished(TestInstance& ev) override { calls.push_back("retired " + std::to_string(ev.id)); }
};

TEST(CommonEventsProcessor, AnEmptyListOnlyMarksEverythingRemoved) {
  Processor processor;
  processor.SetEvents({});
  // With no configs the pass ends after these two hooks; nothing is validated or created.
  EXPECT_EQ(processor.calls, (std::vector<std::string>{"before", "all removed"}));
  EXPECT_TRUE(processor.GetEventsInfos().empty());
}

TEST(CommonEventsProcessor, ReconcilesEachConfigByItsState) {
  Processor processor;
  int modified = 0;
  processor.OnEventCollectionModified.Subscribe([&] { ++modified; });
  processor.SetEvents({Config(1), Config(91), Config(81), Config(71), Config(61), Config(5)});
  // The count 6 covers the whole list, the invalid 91 included, since marking comes before
  // validation. Event 81 was finished by its removal and is back in the list, so it is restored.
  EXPECT_EQ(processor.calls, (std::vector<std::string>{"before", "removed but 6", "invalid 91", "restored 81"}));
  std::vector<std::uint32_t> ids;
  for (const auto& ev : processor.Events()) ids.push_back(ev->id);
  // The invalid and the fully finished events are never made.
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 81, 61, 5}));
  // The signal is raised once for each instance added, so four new instances give four signals.
  EXPECT_EQ(modified, 4);
  EXPECT_EQ(processor.GetEvent(1)->initialized, 1);

  // Events absent from the new list keep their instances: event 1 is updated, and the total stays
  // at 4.
  processor.SetEvents({Config(1)});
  EXPECT_EQ(processor.GetEvent(1)->updates, 1);
  EXPECT_EQ(processor.Events().size(), 4u);

  // Infos skip the instances that have none; levels are asked of the instance.
  EXPECT_EQ(processor.GetEventsInfos().size(), 3u);
  EXPECT_TRUE(processor.IsLevelsValidated(1));
  // There is no instance for event 2, and that gives false.
  EXPECT_FALSE(processor.IsLevelsValidated(2));

  // Retiring calls the hook, removes the instance and raises the signal a fifth time.
  processor.MoveToFullyFinished(processor.GetEvent(81));
  EXPECT_EQ(processor.calls.back(), "retired 81");
  EXPECT_EQ(processor.GetEvent(81), nullptr);
  EXPECT_EQ(processor.Events().size(), 3u);
  EXPECT_EQ(modified, 5);
}

TEST(CommonEventsProcessor, EventIdZeroIsNeverFoundAndMadeOnce) {
  Processor processor;
  processor.SetEvents({Config(0)});
  // A lookup by id 0 finds nothing, so the second pass does not update the instance, but it must
  // not create a duplicate either.
  processor.SetEvents({Config(0)});
  ASSERT_EQ(processor.Events().size(), 1u);
  EXPECT_EQ(processor.Events()[0]->updates, 0);
}

TEST(CommonEventsProcessor, NotificationsCarryTheTypeId) {
  Processor processor;
  std::vector<std::uint32_t> heard;
  processor.EventLaunched.Subscribe([&](std::uint32_t type, std::uint32_t id, std::uint32_t segment) {
    heard = {type, id, segment};
  });
  // The caller passes the event id 7 and the segment 3; the type id 101 comes from the processor's
  // constructor.
  processor.InvokeLaunched(7, 3);
  EXPECT_EQ(heard, (std::vector<std::uint32_t>{101, 7, 3}));
}

struct Progress {
  int level = 0;
};

// Stores the level as a single byte, which makes a file of any other size a simple case of bad
// data.
class ProgressProvider final : public CommonEventDataProviderBase<Progress> {
 public:
  explicit ProgressProvider(std::shared_ptr<CommonEventBinaryFilesProvider> files)
      : CommonEventDataProviderBase(std::move(files)) {
    // The first name appears in reports as the object, and the path appears as their source.
    Initialize("progress", "state/progress");
  }
  using CommonEventDataProviderBase::Read;
  void Advance() { ++MutableData().level; }
  int created = 0;

 protected:
  void CreateNewData() override {
    // Counts how often fresh data was needed, so 0 after a read proves that the file was used.
    ++created;
    SetData({});
  }
  bool TryDeserialize(base::ByteView bytes, Progress& data, std::string& error) override {
    if (bytes.size() != 1) {
      // This text ends up in the exception report after the prefix "deserialize error: ".
      error = "size " + std::to_string(bytes.size());
      return false;
    }
    data.level = bytes[0];
    return true;
  }
  // The cast keeps the low eight bits, so a level of 256 would be read back as 0; the tests stay
  // far below that.
  base::Bytes Serialize(const Progress& data) override { return {static_cast<std::uint8_t>(data.level)}; }
};

class CommonEventDataProvider : public test::PluginsTest {
 protected:
  void SetUp() override {
    PluginsTest::SetUp();
    // Sets the module directory. It has to match the one in Write, or the provider would look for
    // its file elsewhere.
    files->Initialize("com.tessaly.test_event");
  }
  // Puts raw bytes where the provider will look, bypassing its serialisation, so that broken files
  // can be prepared.
  void Write(base::Bytes bytes) {
    std::string error;
    ASSERT_TRUE(PathFilesUtils::TrySaveFileSyncable("com.tessaly.test_event", "state/progress", bytes, error));
  }
  std::shared_ptr<CommonEventBinaryFilesProvider> files = std::make_shared<CommonEventBinaryFilesProvider>();
};

TEST_F(CommonEventDataProvider, AMissingFileGivesFreshDataSilentlyAndASaveRoundTrips) {
  ProgressProvider provider(files);
  provider.Read();
  EXPECT_EQ(provider.created, 1);
  // A missing file is the normal first run, so it must not produce an exception report.
  EXPECT_TRUE(test::HandledExceptions().empty());
  provider.Advance();
  provider.Advance();
  provider.Save();

  // A second provider shares nothing with the first except the file access, so its level of 2 must
  // come from disk.
  ProgressProvider again(files);
  again.Read();
  EXPECT_EQ(again.created, 0);
  EXPECT_EQ(again.Data().level, 2);
}

TEST_F(CommonEventDataProvider, AnEmptyOrBadFileIsReportedAndReplacedByFreshData) {
  // An empty file fails before parsing and has its own reason, while two bytes reach
  // TryDeserialize and are refused there.
  for (const auto& [bytes, reason, message] :
       {std::tuple{base::Bytes{}, "read_exception", "data bytes are empty"},
        std::tuple{base::Bytes{1, 2}, "parse_error", "deserialize error: size 2"}}) {
    // Reports pile up across the loop, so they are cleared to let each case expect exactly one.
    test::ClearAnalyticsEvents();
    Write(bytes);
    ProgressProvider provider(files);
    provider.Read();
    EXPECT_EQ(provider.created, 1);
    const auto reports = test::HandledExceptions();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["module"], "events.core");
    EXPECT_EQ(reports[0]["source"], "state/progress");
    EXPECT_EQ(reports[0]["reason"], reason);
    EXPECT_EQ(reports[0]["object"], "progress");
    EXPECT_EQ(reports[0]["message"], message);
  }
}

TEST_F(CommonEventDataProvider, AFailedWriteIsReportedAndKeepsTheData) {
  ProgressProvider provider(std::make_shared<CommonEventBinaryFilesProvider>());  // no module directory
  provider.Read();
  provider.Advance();
  provider.Save();
  // The failed save leaves the advanced level in memory, so progress is not lost for the running
  // session.
  EXPECT_EQ(provider.Data().level, 1);
  const auto reports = test::HandledExceptions();
  // The one report comes from the save; the read before it fell back to fresh data without
  // reporting.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["reason"], "write_exception");
  EXPECT_EQ(reports[0]["message"], "Submodule path is null");
}

}  // namespace
}  // namespace tessaly::events
