// Text from outside at its worst, in the whole application: a daily package whose one title is 10 MB, or one whose one
// title does not read.

#include "base/date_time.h"
#include "base/errors.h"
#include "base/files.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/content/daily_challenge_zvr_resource_manager.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/daily_challenge_host.h"
#include "net/packages/package_opens.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "support/app/journey_test.h"
#include "support/backend/month_packages.h"
#include "support/frame_meter.h"
#include "support/measurement.h"
#include "support/program.h"
#include "support/screen.h"

namespace tessaly::bench {
namespace {

base::Ref<daily_challenge::DailyChallengeController> Module() {
  return test::JourneyTest::Service<shell::IDailyChallengeFacade>().DailyChallengeController();
}

/// A player on 31 May 2024 whose May package holds `titles` with a board for every day, at the menu once the month is
/// stored.
void StoreMonth(test::JourneyTest& app, const std::string& titles) {
  PlanWithoutDrawing();
  const base::Path served = app.Backend().DataFolder() / "dc/packages/5_2024.zvr";
  base::CreateFolders(served.parent_path());
  base::WriteFile(served, test::MonthPackage(5, 2024, titles));
  const auto now = base::DateTime::Parse("2024-05-31T14:00:00");
  app.Clock().SetWall(std::chrono::system_clock::time_point(std::chrono::seconds(now->ToUnixSeconds())));
  app.BootToMenu(12);
  app.RunUntil([] { return Module()->CacheManager()->IsPackExist("5_2024"); }, 30);
  app.RunSeconds(1);
}

/// The month's titles as the content builder writes them, the 29th's "Kept" and the 31st's the JSON text `last`.
std::string TitlesEndingIn(const std::string& last) {
  std::string titles = test::MonthTitlesList(5, 2024);
  titles.erase(titles.find(R"(,{"key":"29.05.2024")"));
  return titles +
         R"(,{"key":"29.05.2024","value":"Kept"},{"key":"30.05.2024","value":"Day 30"},)"
         R"({"key":"31.05.2024","value":)" +
         last + "}]";
}

/// Titles as the content builder writes them, and the same with the 31st's 10 MB long.
const std::string kOrdinaryTitles = TitlesEndingIn(R"("Harbour Fog")");

std::string HugeTitles() {
  return TitlesEndingIn(R"("<size=500>)" + std::string(10'000'000, 'w') + R"(")");
}

/// That player starting the day's level from the menu, which reads the month's titles for the first time in the run.
void MeasureDailyOpening(const std::string& titles, const std::string& what, bool afterRestart = false) {
  Running<test::JourneyTest> app;
  StoreMonth(app, titles);
  if (afterRestart) {
    // The month was stored in the run before: its titles are read from the file.
    app.Relaunch();
    app.RunSeconds(2);
  }

  const auto open = [&](base::DateTime day) {
    FrameMeter meter;
    Module()->AppStateSender()->RequestLevelStart(day, 0, daily_challenge::PlayClickSource::banner, false);
    app.AwaitScreen("game_screen", 30);
    app.RunSeconds(2);
    return meter.times.Most();
  };
  const double slowest = open(base::DateTime(2024, 5, 31));
  Report("a daily match whose title " + what + ": CPU of the slowest frame, the first opening of its month included",
         Ms(slowest), AtMostTimes(2, "a frame", Ms(kFrameMs)));
  Report("  the most memory of the run", MiB(PeakMiB()), AtMost(MiB(300)));
}

// The reference for the two below: the same day with a title as the content builder writes one.
MEASUREMENT(DailyMatchWithAnOrdinaryTitle) {
  MeasureDailyOpening(kOrdinaryTitles, "is as the builder writes one");
}

MEASUREMENT(DailyMatchWithAHugeTitle) {
  MeasureDailyOpening(HugeTitles(), "is 10 MB");
}

MEASUREMENT(DailyMatchWithAHugeTitleAfterARestart) {
  MeasureDailyOpening(HugeTitles(), "is 10 MB, after a restart", /*afterRestart=*/true);
}

MEASUREMENT(DailyMatchWithAnUnreadableTitle) {
  MeasureDailyOpening(TitlesEndingIn(R"("\ud800")"), "does not read");
}

/// The same player launching again, with the month stored: the check of the stored month, which reads the package whole
/// and its titles once a session on a worker, and the slowest frame of the launch from its fourth, while it reads.
void MeasureStoredMonthCheck(const std::string& titles, const std::string& what) {
  Running<test::JourneyTest> app;
  StoreMonth(app, titles);

  const base::Path stored = daily_challenge::DailyChallengeCacheManager::GetPath("5_2024");
  const double check = CpuTimeOf([&] {
    if (!net::PackageOpens(stored, net::PackageForm::Zvr) ||
        !daily_challenge::DailyChallengeZvrResourceManager::HoldsStoredMonth(stored, "5_2024"))
      throw base::Error("the stored month does not pass its check");
  });

  app.Restart();
  app.Launch();
  app.RunFrames(3);
  FrameMeter meter;
  app.AwaitScreen("main_screen", 30);
  app.RunSeconds(3);
  if (!Module()->CacheManager()->IsPackExist("5_2024")) throw base::Error("the stored month was forgotten");
  Report("a stored month whose title " + what + ": CPU of its check at a launch, on a worker", Ms(check),
         Beside("a frame", Ms(kFrameMs)));
  Report("  the slowest frame of that launch from its fourth", Ms(meter.times.Most()),
         AtMostTimes(2, "a frame", Ms(kFrameMs)));
}

MEASUREMENT(StoredMonthWithAnOrdinaryTitle) {
  MeasureStoredMonthCheck(kOrdinaryTitles, "is as the builder writes one");
}

MEASUREMENT(StoredMonthWithAHugeTitle) {
  MeasureStoredMonthCheck(HugeTitles(), "is 10 MB");
}

}  // namespace
}  // namespace tessaly::bench
