/*
 * Checks the app controller from two sides: through its service and through the static methods of
 * the Android plug-in, which must give the same ids and session number. The stored record has to
 * outlive a restart, and a damaged one has to be replaced by a fresh one. Events of several
 * sources are gathered in one list, so their order counts as much as their presence. The text with
 * links is a plain value and is tested without services.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/device/device.h"
#include "platform/app/text_with_links.h"
#include "platform/app/zor_app_controller.h"
#include "platform/bridge/android_invoker.h"
#include "support/platform/platform_test.h"

namespace tessaly::platform {
namespace {

using namespace testing;
using test::DeliverNativeMessage;
using AppControllerTest = test::PlatformTest;

// Asks the plug-in itself rather than a service, so an answer after a restart comes from what the
// plug-in side holds and not from an object kept by the test.
template <class Result>
Result Ask(AndroidModule module, const char* method) {
  return AndroidInvoker::CallStatic<Result>(module, method, "");
}

TEST_F(AppControllerTest, IdsAndTheInstallDateSurviveARestartAndTheSessionNumberGrows) {
  StartServices();
  auto& app = Service<IZorAppController>();
  const std::string appId = app.Zaid();
  const std::string installationId = app.InstallationId();
  const base::DateTime installDate = app.InstallDate();
  EXPECT_THAT((std::array{app.Zuid(), appId, installationId}), Each(MatchesRegex("[0-9a-f]{32}")));
  EXPECT_EQ(installDate, base::DateTime::Parse("2026-06-15T12:00:00Z")->ToUniversalTime());
  EXPECT_EQ(app.SessionNumber(), 1);
  app.SetZuid("player-7");
  // A value with a line break could start a header of its own. It is not taken over, so after the
  // restart the id is still "player-7".
  app.SetZuid("bad\r\nHeader: 1");

  Skip(3600);
  Restart();
  EXPECT_EQ(Ask<std::string>(AndroidModule::Id, "GetZuid"), "player-7");
  EXPECT_EQ(Ask<std::string>(AndroidModule::Id, "GetZorAppId"), appId);
  EXPECT_EQ(Ask<std::string>(AndroidModule::Id, "GetInstallationId"), installationId);
  EXPECT_EQ(Ask<std::int64_t>(AndroidModule::ZorUtils, "GetInstallDate"), installDate.ToUnixMilliseconds());
  EXPECT_EQ(Ask<int>(AndroidModule::Lifecycle, "GetCurrentSessionId"), 2);
}

TEST_F(AppControllerTest, ADamagedInstallationRecordIsMadeAnew) {
  // The last has ids that a flipped bit could make, and that no request header may carry.
  for (const char* text : {"{oops", "[]", R"({"zuid":"","session":2147483647,"installDate":"x"})",
                           R"({"zuid":"8(4f","appId":"9)4f","installationId":"b\\4f"})"}) {
    // Written again in every turn, since each restart has to meet its own kind of damage. The
    // third text holds the largest 32-bit session number, which has no successor; like the others
    // it must lead to session 1.
    base::WriteFile(engine::Device::DataFolder() / "installation.json", text);
    Restart();
    for (const char* method : {"GetZuid", "GetZorAppId", "GetInstallationId"}) {
      EXPECT_THAT(Ask<std::string>(AndroidModule::Id, method), MatchesRegex("[0-9a-f]{32}")) << text;
    }
    EXPECT_EQ(Ask<int>(AndroidModule::Lifecycle, "GetCurrentSessionId"), 1);
  }
}

TEST_F(AppControllerTest, LeavingIsHeardWithoutAFrameAndBeforeTheShutDown) {
  // Services are only bound here, so that the listeners are in place before the first frame brings
  // "started".
  BindServices();
  std::vector<std::string> heard;
  const auto note = [&](auto state) { heard.push_back(base::EnumName(state)); };
  Service<IZorAppController>().AppStateChanged.Subscribe(note);
  Service<IZorAppController>().SessionStateChanged.Subscribe(note);
  App().ShuttingDown.Subscribe([&] { heard.push_back("shut down"); });

  RunFrames(5);
  // No frame runs between the pause and the check: both notices must come from within this call.
  // The exchange also empties the list for the next part.
  App().SetPaused(true);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("started", "background", "may_stop"));
  App().SetPaused(false);
  // Coming back, unlike leaving, is announced with the next frame, so nothing is heard yet.
  EXPECT_THAT(heard, IsEmpty());
  RunFrames();
  App().Quit();
  EXPECT_THAT(heard, ElementsAre("foreground", "merged", "background", "stopped", "shut down"));
}

TEST_F(AppControllerTest, ARemovalOfUserDataFinishesOnceEveryListenerHasConfirmed) {
  StartServices();
  const auto finished =
      test::ReplaceNativeMethod(AndroidInvoker::GetNativeClassName(AndroidModule::Consent), "DeleteUserDataFinished");
  DeliverNativeMessage("ZDeleteUserData");
  // Without a listener there is nobody to wait for, and the removal finishes at once.
  EXPECT_EQ(finished->size(), 1u);

  base::Action confirmLater;
  Service<IZorAppController>().RemoveUserData.Subscribe([](base::Action confirm) { confirm(); });
  Service<IZorAppController>().RemoveUserData.Subscribe([&](base::Action confirm) { confirmLater = confirm; });
  DeliverNativeMessage("ZDeleteUserData");
  EXPECT_EQ(finished->size(), 1u);
  confirmLater();
  // A second confirmation by the same listener must not finish the removal again: the count goes
  // from 1 to 2 and stays there.
  confirmLater();
  EXPECT_EQ(finished->size(), 2u);
}

TEST(TextWithLinks, TheWordsOfALinkAreTakenLiterally) {
  // Parentheses and the bracket have a meaning in patterns and must lose it here. The spaces
  // around the link's words are trimmed, and only the first place where they occur becomes a link.
  const ZorTextWithLinks text{"Terms (EU), a [ and Terms (EU)", {{"terms", " Terms (EU) "}, {"bracket", "["}}};
  EXPECT_EQ(text.Message(), "<a>Terms (EU)</a>, a <a>[</a> and Terms (EU)");
}

}  // namespace
}  // namespace tessaly::platform
