/*
 * Checks the layer between the game and the Android plug-ins: delivery of messages to listeners,
 * lookup of a module's class, reading of its version, and the small files the wrappers save.
 * Messages and plug-in answers are supplied by the test, so the path from the native side to the
 * caller runs in full. The save tests work on the real files below the save directory and change
 * their times to steer which one counts as the newest.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "core/utils/application_utils.h"
#include "platform/bridge/android_invoker.h"
#include "platform/bridge/wrapper_save_helper.h"
#include "platform/bridge/zor_dispatcher.h"
#include "support/platform/platform_test.h"

namespace tessaly::platform {
namespace {

using namespace testing;
using test::DeliverNativeMessage;
using BridgeTest = test::PluginsTest;

// Notes each message and then runs `then`, which lets a test change the registrations in the
// middle of a delivery. An empty `then` is allowed: `staying` and `joining` have none.
struct Listener : base::Object {
  void OnMessage(const std::string& message, const std::string&) {
    heard.push_back(message);
    base::Invoke(then);
  }

  std::vector<std::string> heard;
  base::Action then;
};

TEST_F(BridgeTest, ListenersMayComeAndGoDuringADelivery) {
  Listener leaving, staying, joining;
  // The listener removes itself and adds another while "one" is being delivered. The new one still
  // hears "one", so a delivery also reaches listeners that join during it.
  leaving.then = [&] {
    ZorDispatcher::UnregisterListener(&leaving, &Listener::OnMessage);
    ZorDispatcher::RegisterListener(&joining, &Listener::OnMessage);
  };
  // `staying` is registered twice but hears each message once.
  for (Listener* listener : {&leaving, &staying, &staying})
    ZorDispatcher::RegisterListener(listener, &Listener::OnMessage);

  DeliverNativeMessage("one");
  DeliverNativeMessage("two");
  EXPECT_THAT(leaving.heard, ElementsAre("one"));
  EXPECT_THAT(staying.heard, ElementsAre("one", "two"));
  EXPECT_THAT(joining.heard, ElementsAre("one", "two"));
}

TEST_F(BridgeTest, EveryModuleWithAClassHasAStandIn) {
  for (int value = 0; value < 20; ++value) {
    const auto find = [&] { AndroidInvoker::GetNativeClass(static_cast<AndroidModule>(value)); };
    // These three values have no class to find, and asking for one is an argument error.
    if (value == 6 || value == 13 || value == 19) {
      EXPECT_THROW(find(), base::ArgumentError);
    } else {
      EXPECT_NO_THROW(find()) << value;
    }
  }
}

TEST_F(BridgeTest, AModuleVersionIsCutOutOfItsText) {
  // The version is the part of the text that fits its pattern, and a text without such a part is
  // returned whole. In "123.4" the leading 1 is cut off.
  const std::pair<const char*, const char*> cases[] = {{"4.20.1-release", "4.20.1"}, {"dev", "dev"}, {"123.4", "23.4"}};
  for (const auto& [text, version] : cases) {
    test::ReplaceNativeMethod(AndroidInvoker::GetNativeClassName(AndroidModule::EnginePlugin), "GetModuleVersion",
                              text);
    EXPECT_EQ(AndroidInvoker::GetModuleVersion(AndroidModule::EnginePlugin), version);
  }
}

base::Path Slot(const char* name) {
  return core::ApplicationUtils::SaveDirectory() / "com.zorvane.wrappers/key" / name;
}

TEST_F(BridgeTest, OfSavesInQuickSuccessionTheLastIsReadAndTheOneBeforeItIsTheFallback) {
  base::Bytes read;
  // Saves alternate between two files: odd values go to "0.bytes", even ones to "1.bytes". With
  // the time of the last file pushed an hour ahead, the next save must still come out as the newer
  // one, so the clock alone cannot decide.
  for (std::uint8_t value = 1; value <= 9; ++value) {
    WrapperSaveHelper::Save("key", base::Bytes{value});
    ASSERT_TRUE(WrapperSaveHelper::TryToRead("key", read));
    EXPECT_THAT(read, ElementsAre(value));
    // As if the clock did not move until the next save.
    const auto written = Slot(value % 2 ? "0.bytes" : "1.bytes");
    std::filesystem::last_write_time(written, std::filesystem::last_write_time(written) + std::chrono::hours(1));
  }

  // The newest file, holding 9, is swapped for an empty one of the same time. Reading finds no
  // data there, reports it and falls back to the 8 in the other file.
  std::filesystem::rename(Slot("0.bytes"), Slot("old"));
  base::WriteFile(Slot("0.bytes"), "");
  std::filesystem::last_write_time(Slot("0.bytes"), std::filesystem::last_write_time(Slot("old")));
  EXPECT_TRUE(WrapperSaveHelper::TryToRead("key", read));
  EXPECT_THAT(read, ElementsAre(8));
  EXPECT_EQ(test::HandledExceptions().at(0)["reason"], "no_data");
}

TEST_F(BridgeTest, ASavedDateIsReadBackAndOtherBytesAreRefused) {
  base::DateTime read;
  // Nothing has been saved under this key yet, and that counts as success; false is kept for data
  // that is there but cannot be used.
  EXPECT_TRUE(WrapperSaveHelper::TryToRead("key", read));
  const auto date = base::DateTime::FromUnixSeconds(1'800'000'000);
  WrapperSaveHelper::Save("key", date);
  EXPECT_TRUE(WrapperSaveHelper::TryToRead("key", read));
  EXPECT_EQ(read, date);

  // Eight bytes of 0x7F form the number 9187201950435737471, so a plausible length does not make
  // them a date. In that first turn the older file still holds the good date, yet the read fails
  // instead of falling back to it.
  for (const base::Bytes& bytes : {base::Bytes(8, 0x7F), base::Bytes(3, 1), base::Bytes()}) {
    WrapperSaveHelper::Save("key", bytes);
    EXPECT_FALSE(WrapperSaveHelper::TryToRead("key", read));
  }
}

}  // namespace
}  // namespace tessaly::platform
