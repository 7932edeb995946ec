/*
 * Runs a session from its seed: it prepares the application, performs antics with a check after
 * each, then settles online, relaunches and settles again to see that nothing was left broken.
 * Inputs are noted before they are posted, and time passes through `Frame`, which also finishes
 * background work and turns a logged error into an exception. `Play` catches what is thrown and
 * reports it with the last inputs and the command to repeat them. The dice are shared by setup,
 * antics and launches, so the order of rolls is part of what a seed means.
 */
#include "support/monkey/monkey.h"

#include <iostream>

#include "awards/core/awards_manager.h"
#include "base/strings.h"
#include "base/tasks.h"
#include "core/utils/z_time.h"
#include "engine/device/device.h"
#include "engine/device/shared_random.h"
#include "engine/input/input.h"
#include "engine/scene/main_thread.h"
#include "game/rules/new_features_provider.h"
#include "game/saving/data_wrappers.h"
#include "game/saving/game_profile_manager.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/model/live_ops_event.h"
#include "shell/constants.h"
#include "storage/local_storage/local_storage.h"
#include "support/app/feature_controllers.h"
#include "support/engine/screenshot.h"
#include "support/engine/stage.h"
#include "support/monkey/antics.h"
#include "support/monkey/checks.h"
#include "support/monkey/screen.h"
#include "tournaments/backend/result_wait.h"

namespace tessaly::test {
namespace {

constexpr std::size_t kInputsInReport = 40;
// Stored as the install version before a second start; `Install` then checks that the new features
// are off.
constexpr char kVersionWithOldRules[] = "1.1.9";

/// Enough of each kind for the awards window to scroll.
void GrantAwards() {
  awards::AwardsManager& manager = *awards::AwardsManager::Instance();
  for (const std::uint32_t medal : {1001, 1002, 1003, 2001, 2003, 3001}) {
    manager.ClaimAward({medal, awards::AwardType::Event, true, core::ZTime::Now()});
  }
  for (const std::uint32_t cup : {202411, 202503, 202504, 202507, 202601, 202605}) {
    manager.ClaimAward({cup, awards::AwardType::Challenge, false});
    // An odd cup ends at 30 of 30 and an even one at 12 of 30, as 202411 and 202504 do, so the
    // window has both kinds to show.
    manager.SetChallengeAwardsValues({{cup, 0, 30}, {cup, cup % 2 ? 30 : 12, 30}});
  }
}

}  // namespace

void Monkey::Play(const MonkeySession& session, int inputs) {
  _session = session;
  try {
    Install();
    // Counts inputs, not antics: one antic may note several, so the session can run past the
    // number asked for.
    while (Counts.inputs < inputs) {
      PickAntic(_dice).perform(*this);
      CheckApplication(*this);
    }
    SettleOnline();
    CheckNothingHalfDownloaded();
    CheckFeaturePackages(/*isAfterAStart=*/false);
    // What was left must also be what the next start mends.
    StartAgain(/*isKilled=*/false);
    SettleOnline();
    CheckNothingHalfDownloaded();
    CheckFeaturePackages(/*isAfterAStart=*/true);
  } catch (const std::exception& error) {
    ADD_FAILURE() << Report(error.what());
    if (!FaultPicture.empty()) SaveScreenshot(FaultPicture);
  }
}

void Monkey::Install() {
  // Must come first, since the rolls below already depend on the seed.
  _dice = base::Random(_session.seed);
  CurrentStage() = {.device = _session.device, .language = _session.language};
  Options.plugins.hasAds = _session.hasAds;
  // The rating prompt would come after the third win.
  if (_session.isQualified) Options.plugins.remoteConfig.Set("rate_us_enabled", 0);
  // By default, few matches last long enough to be interrupted.
  if (OneIn(2)) Options.plugins.remoteConfig.Set("interstitial_on_progress_delay", 10);
  Restart();
  if (_session.isOffline) SetNetwork(engine::NetworkReachability::NotReachable);

  if (_session.hasOldRules) {
    // The first launch exists only to create the profile. Once progress can be read, the old
    // version is written into it, and the restart makes the next launch read that.
    Launch();
    RunUntil([] { return Progress::Read().has_value(); });
    const auto profile = game::UserProfileDataWrapper::CreateWrapper(Service<storage::LocalStorage>());
    profile->Data()->InstallVersion = kVersionWithOldRules;
    profile->Write();
    Restart();
  }
  LaunchNext();
  // A session at level 1 gets none of the preparation below, which needs the menu.
  if (_session.level == 1) return;

  AwaitMenuAt(_session.level);
  // The two flags must differ: with old rules the provider has to report false. Equality means
  // that the setup did not take effect.
  if (Service<game::NewFeaturesProvider>().Enabled() == _session.hasOldRules) throw base::Error("Wrong rule set");
  auto& profile = Service<game::GameProfileManager>();
  profile.SetIsRoundsTutorialCompleted(OneIn(2));
  profile.SetIsNeutralTilesTutorialCompleted(OneIn(2));
  profile.SetExtraPointsAnimationShown(OneIn(2));
  if (!OneIn(4)) GrantAwards();
  if (_session.isQualified) QualifyAndOpenTheBoards();
  if (_session.isPastTheMap) RetireTheMap();
}

void Monkey::RetireTheMap() {
  constexpr double kEventSeconds = 10;
  liveops::LiveOpsController* liveOps = TryLiveOps();
  // Null without a controller, for an event of another type, and for one that cannot show its full
  // window yet, so waiting on it covers all three.
  const auto shown = [liveOps](liveops::LiveOpsEventType type) -> liveops::LiveOpsEvent* {
    liveops::LiveOpsEvent* event = liveOps ? liveOps->CurrentEvent() : nullptr;
    return event && event->EventType() == type && event->CanShowFullUi() ? event : nullptr;
  };
  const auto await = [&](liveops::LiveOpsEventType type) {
    // Runs no frame when the event is already shown, and gives up after ten seconds of game time.
    for (double waited = 0; waited < kEventSeconds && !shown(type); waited += kFrameSeconds) Frame();
    return shown(type);
  };
  liveops::LiveOpsEvent* map = await(liveops::LiveOpsEventType::map);
  if (!map) return;
  // The event is marked first, because the update that follows is what lets it finish and make way
  // for the postcards.
  liveOps->SetEventFinished(map->Id());
  liveOps->UpdateState(/*allowFinish=*/true);
  // From the menu, its banner opens the postcards.
  if (!await(liveops::LiveOpsEventType::postcard) || ActiveScreen() != shell::Constants::ScreenId::MainScreen) return;
  if (const auto banner = TryFindNode("liveops/banner/play")) TapCarouselBanner(*banner);
}

void Monkey::QualifyAndOpenTheBoards() {
  // Long enough for the tournament to be known.
  constexpr double kBeforeTheTournament = 3;
  constexpr int kQualifyingGames = 3;
  constexpr double kScreenSeconds = 5;
  RunSeconds(kBeforeTheTournament);
  for (int game = 0; game < kQualifyingGames; ++game) FinishLevel(game_screen::WinStatus::Win);
  // The result's widget opens the boards over it. Where another feature's window comes first, the session goes on
  // from there.
  const auto reaches = [this](std::string_view screen) {
    // Returns as soon as the screen is on top, or false after five seconds; the callers then leave
    // quietly and the session starts from wherever it is.
    for (double waited = 0; waited < kScreenSeconds && ActiveScreen() != screen; waited += kFrameSeconds) Frame();
    return ActiveScreen() == screen;
  };
  if (!reaches("tournaments_calibration_finished_pop_up")) return;
  TapOn(FindNode("panel/buttons/ok"));
  if (!reaches("win_screen")) return;
  Wait(1);
  // On a phone the widget lies below the column's edge, until the pill that says so scrolls there.
  if (const auto more = TryFindReachable("body/more")) {
    TapOn(*more);
    Wait(1);
  }
  if (const auto seeAll = TryFindReachable("widget/card/header/see_all")) TapOn(*seeAll);
}

void Monkey::SettleOnline() {
  constexpr double kSettlingSeconds = 60;
  // A press left by the last antic would otherwise be held through the whole minute.
  LetGo();
  SetNetwork(engine::NetworkReachability::LocalNetwork);
  Wait(kSettlingSeconds);
  CheckApplication(*this);
}

void Monkey::SetNetwork(engine::NetworkReachability network) {
  engine::Device::SetReachability(network);
  // Device, options and backend change together, so that none of them disagrees about the network.
  Options.isOffline = network == engine::NetworkReachability::NotReachable;
  HasBeenOffline |= Options.isOffline;
  Backend().SetDown(Options.isOffline);
}

void Monkey::NoteClockMoved(std::chrono::system_clock::duration by) {
  // Latches, and looks at one move at a time: two shorter jumps do not add up, and a move
  // backwards leaves it as it was.
  HasOutwaitedResults |= by >= std::chrono::seconds(tournaments::kResultWaitSeconds);
}

void Monkey::LaunchNext() {
  // Seeded from the dice before each launch, so launches differ from one another but repeat with
  // the session's seed.
  engine::SeedSharedRandom(_dice.NextBits());
  Launch();
}

void Monkey::StartAgain(bool isKilled) {
  ++Counts.relaunches;
  // Read before the application ends. If it has not read its files yet, the earlier expectation
  // stays, so two quick relaunches still compare with the last known progress.
  if (const auto progress = Progress::Read()) _progressToKeep = progress;
  // Forgotten without a release, which would otherwise reach the next run for a press that it
  // never saw.
  _pressedAt.reset();
  isKilled ? Kill() : Restart();
  LaunchNext();
}

// Call it before the input takes effect, so that the line names the screen on which it was made.
void Monkey::Note(const std::string& input) {
  Reach.Look();
  _lastInputs.push_back(std::to_string(++Counts.inputs) + " at " + std::to_string(_now) + " s [" + TopScreen() + "] " +
                        input);
  if (IsTracing) std::cout << _lastInputs.back() << std::endl;
  if (_lastInputs.size() > kInputsInReport) _lastInputs.pop_front();
}

void Monkey::Post(engine::InputEvent event) {
  if (const auto* press = std::get_if<engine::PointerPressed>(&event)) {
    LetGo();
    _pressedAt = press->position;
  } else if (const auto* move = std::get_if<engine::PointerMoved>(&event); move && _pressedAt) {
    // Follows the drag, so that the release comes where the pointer was last, not where it was
    // pressed.
    _pressedAt = move->position;
  }
  engine::System<engine::Input>().Post(std::move(event));
}

void Monkey::LetGo() {
  // Cleared before posting, so a second call does nothing.
  if (const auto point = std::exchange(_pressedAt, std::nullopt)) Post(engine::PointerReleased{*point});
}

void Monkey::TapAt(engine::Vec2 point, const std::string& what) {
  Note("tap " + what);
  Post(engine::PointerPressed{point});
  Frame();
  // The frame in between lets the application see press and release separately.
  LetGo();
  Frame();
}

void Monkey::Back() {
  Note("back");
  Post(engine::KeyPressed{engine::Key::Escape});
  Frame();
}

void Monkey::Frame(double seconds) {
  Skip(seconds);
  _now += seconds;
  // Otherwise the speed of the machine would decide in which frame a worker's result is seen.
  base::WaitForAllTasks(engine::MainThread::RunQueued);
  if (HasFailure()) throw base::Error("An error was logged");

  // Stays empty until the new run has read its files, so the comparison waits over as many frames
  // as that takes. The exchange then makes it happen once per relaunch.
  if (const auto progress = _progressToKeep ? Progress::Read(_progressToKeep->mode) : std::nullopt) {
    const Progress before = *std::exchange(_progressToKeep, std::nullopt);
    if (!progress->Keeps(before))
      throw base::Error("A relaunch turned " + before.Describe() + " into " + progress->Describe());
  }
}

void Monkey::Wait(double seconds) {
  constexpr std::array kFrameLengths = {kFrameSeconds, 1.0 / 30, 1.0 / 15, 1.0 / 8, 1.0 / 4};
  const double frame = Pick(kFrameLengths);
  // One frame length serves the whole wait. At a quarter of a second, 0.6 seconds run as 0.25,
  // 0.25 and 0.1. The last frame is never shorter than `kFrameSeconds`, so a wait may run slightly
  // over.
  for (double left = seconds; left > 0; left -= frame) Frame(std::clamp(left, kFrameSeconds, frame));
}

std::string Monkey::Report(const std::string& fault) const {
  // One more than was counted, so that the loop still starts an antic that failed before noting an
  // input: after 57 inputs, a limit of 57 would stop short of it.
  return fault + "\nThe last inputs:\n  " + base::Join(_lastInputs, "\n  ") + "\nRepeat " + _session.Describe() +
         " with: scripts/monkey --seed " + std::to_string(_session.seed) + " --inputs " +
         std::to_string(Counts.inputs + 1);
}

}  // namespace tessaly::test
