#include "support/faults/doomed_player.h"

#include <csignal>
#include <thread>

#include "awards/core/awards_manager.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "daily_challenge/data/daily_dates.h"
#include "engine/device/device.h"
#include "engine/device/shared_random.h"
#include "game/saving/game_profile_manager.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/model/live_ops_level_progress.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/event/strategies.h"
#include "preparation_event/sub_controllers/sub_controller_processor.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "support/app/feature_controllers.h"
#include "support/faults/each_frame.h"

namespace tessaly::test {
namespace {

constexpr std::uint32_t kFirstAwardId = 5000;
/// How long a life that waits for a package's or a feature's save waits at most: about a match.
constexpr int kLongestLifeFrames = 3000;

std::string RelativeToData(const base::Path& path) {
  return path.lexically_relative(engine::Device::DataFolder()).generic_string();
}

/// The features' packages as they are downloaded, moved into place and copied into their caches.
bool IsPackage(const std::string& path) {
  return path.ends_with(".download") || path.find("/packages-") != std::string::npos ||
         path.find("/com.zorvane.liveops/") != std::string::npos ||
         path.find("/com.zorvane.dailychallenge/") != std::string::npos;
}

/// The features' records, and the settings that keep the daily challenge's and the live-ops events' progress.
bool IsFeatureSave(const std::string& path) {
  return path.starts_with("files/save/ops/") || path == "settings.json.tmp" ||
         path.find("/com.zorvane.awards/") != std::string::npos;
}

/// The settings are a ring of copies; the latest is the one written last.
std::optional<std::filesystem::file_time_type> LastSettingsWrite() {
  std::optional<std::filesystem::file_time_type> last;
  for (const base::Path& file : base::ListFiles(engine::Device::DataFolder())) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    if (!error && file.filename().native().starts_with("settings.json_back") && (!last || written > *last)) {
      last = written;
    }
  }
  return last;
}

void Die() {
  // A failure has been printed, and would otherwise die unseen with the process.
  if (testing::Test::HasFailure()) std::_Exit(EXIT_FAILURE);
  std::raise(SIGKILL);
}

}  // namespace

DoomedPlayer::DoomedPlayer(base::Path folder, std::uint64_t seed, KillMoment moment, int count, int hours)
    : FaultTest(folder / "server"),
      _folder(std::move(folder)),
      _dice(seed),
      _moment(moment),
      _hours(hours),
      _countdown(count),
      _journal(_folder / "journal") {}

void DoomedPlayer::TestBody() {
  std::filesystem::remove_all(engine::Device::DataFolder());
  std::filesystem::create_directory_symlink(_folder / "data", engine::Device::DataFolder());
  engine::SeedSharedRandom(_dice.NextBits());
  if (_moment == KillMoment::InsideWrite || _moment == KillMoment::InsideFeatureSave) AllowError("Input/output error");
  // The settings report a write that failed to the log.
  if (_moment == KillMoment::InsideFeatureSave) AllowError("settings.json");
  WatchDisk();
  Clock().SetWall(Clock().Wall() + std::chrono::hours(_hours));
  Launch();
  EachFrame::Call([this] { OnFrame(); });
  RunUntil([this] { return _saved.has_value(); });
  if (_moment == KillMoment::Never) return base::SetFileFaultHook({});

  WatchProgress();
  PlayUntil([this] {
    TryExtras();
    return false;
  });
}

void DoomedPlayer::WatchDisk() {
  base::SetFileFaultHook([this](base::FileOperation operation, const base::Path& path) {
    // The stand-in servers' files are not the game's.
    if (operation == base::FileOperation::Read) return 0;
    if (!path.native().starts_with(engine::Device::DataFolder().native())) return 0;
    if (_moment == KillMoment::InsideWrite || _moment == KillMoment::InsideFeatureSave) {
      // A write that fails leaves half of its bytes, and the next operation is the one that would clear them away.
      if (_countdown <= 0) DieAfterFeatureSave();
      const bool isSave = operation == base::FileOperation::Write && path.extension() != ".jsonl" &&
                          (_moment == KillMoment::InsideWrite || IsFeatureSave(RelativeToData(path)));
      return isSave && --_countdown == 0 ? EIO : 0;
    }
    if (_moment == KillMoment::DuringPackage) {
      if (IsPackage(RelativeToData(path)) && --_countdown <= 0) {
        if (!_isDying.exchange(true)) _journal << "package" << std::endl;
        Die();
      }
      return 0;
    }
    const bool counts = _moment == KillMoment::BeforeDiskOperation || (_moment == KillMoment::MatchEnd && _isMatchOver);
    if (counts && --_countdown <= 0) Die();
    return 0;
  });
}

void DoomedPlayer::DieAfterFeatureSave() {
  // The worker that saved and the main thread may both get here; the journal tells it once.
  if (_moment == KillMoment::InsideFeatureSave && !_isDying.exchange(true)) _journal << "feature-save" << std::endl;
  Die();
}

void DoomedPlayer::WatchProgress() {
  auto& profile = Service<game::GameProfileManager>();
  profile.HintsCountChanged.Subscribe(
      [this](int hints) { _journal << "hints " << hints - _saved->hints << std::endl; });
  profile.FinishedLevelsCountChanged.Subscribe([this](game::GameMode, int) { _isMatchOver = true; });
}

void DoomedPlayer::OnFrame() {
  FinishSaving();
  const bool isInsideWrite = _moment == KillMoment::InsideWrite || _moment == KillMoment::InsideFeatureSave;
  if (isInsideWrite && _countdown <= 0) DieAfterFeatureSave();
  const bool waits = _moment == KillMoment::DuringPackage || _moment == KillMoment::InsideFeatureSave;
  if (waits && ++_frames > kLongestLifeFrames) Die();
  // A feature's pop-up, such as the end of a live-ops event, may lie over the menu from the start.
  if (_saved || !TopScreen().empty()) {
    const Standing now = Standing::Read(Backend());
    // Every standing differs from the journal's; compared as a whole, a feature that has read its record only now
    // tells something new too.
    if (!_saved || testing::PrintToString(*_saved) != testing::PrintToString(now)) {
      _journal << "saved " << now << std::endl;
    }
    _saved = now;
  }
  NoteSettled();
  if (_moment == KillMoment::AnyTime && --_countdown == 0) {
    std::thread([delay = std::chrono::microseconds(_dice.Next(5000))] {
      std::this_thread::sleep_for(delay);
      Die();
    }).detach();
  }
}

void DoomedPlayer::NoteSettled() {
  if (!_unsettledSince || !_saved) return;
  const auto written = LastSettingsWrite();
  if (!written || *written <= *_unsettledSince) return;
  _unsettledSince.reset();
  _journal << "settled " << *_saved << std::endl;
}

void DoomedPlayer::WinFeatureLevel() {
  const auto noteChange = [this](const char* kind) {
    // Noted before the change, and timed before it too: the settings written after this hold it.
    if (!_unsettledSince) _unsettledSince = std::filesystem::file_time_type::clock::now();
    _journal << kind << " 1" << std::endl;
    // The end of a stage or of a month grants an award.
    _journal << "awards 1" << std::endl;
  };
  const int feature = _dice.Next(3);
  if (feature == 0) {
    liveops::LiveOpsEvent* event = TryLiveOps() ? TryLiveOps()->CurrentEvent() : nullptr;
    const auto* levels = event && event->CanShowFullUi() ? event->GetAllLevels() : nullptr;
    const auto next = levels ? std::ranges::find_if(*levels, [](const auto& level) { return !level.IsComplete(); })
                             : std::vector<liveops::LiveOpsLevel>::const_iterator();
    if (!levels || next == levels->end()) return;
    const std::string level = next->LevelId;
    noteChange("liveops");
    event->SetLevelComplete(level);
  } else if (feature == 1) {
    const auto module = Service<shell::IDailyChallengeFacade>().DailyChallengeController();
    if (!module || !module->DataController()) return;
    const base::DateTime today = daily_challenge::DailyChallengeTimeManager::Today();
    const base::DateTime day = today.AddDays(-_dice.Next(today.Day()));
    noteChange("daily");
    module->DataController()->UpdateProgressForDay(day, 1);
  } else {
    using preparation_event::PreparationEventState;
    const auto* controller = preparation_event::EventPreparationController::Instance();
    if (!controller) return;
    for (const auto& event : controller->Processor().Events()) {
      if (event->IsRemoved() || event->State() != PreparationEventState::Active) continue;
      // Its files are saved as the game's are, so the journal needs no settling; its last level grants an award.
      _journal << "preparation 1" << std::endl << "awards 1" << std::endl;
      event->LevelsStrategy().EventLevelCompleted();
      break;
    }
  }
  RunFrames();
}

void DoomedPlayer::TryExtras() {
  if (!IsPlayersTurn()) return;
  if (_dice.Next(3) == 0) WinFeatureLevel();
  if (_dice.Next(4) == 0) {
    // No feature grants an award for a ladder level, so it is granted as a feature would.
    _journal << "awards 1" << std::endl;
    const std::uint32_t id = kFirstAwardId + Standing::Read().awards;
    Service<awards::AwardsManager>().ClaimAward({id, awards::AwardType::Event, /*isSyncRequired=*/true});
    RunFrames();
  }
  if (_dice.Next(3) == 0) {
    // Without hints this plays the advertisement that earns more.
    Tap(FindNode("buttons/hint"));
    RunSeconds(2);
  }
}

}  // namespace tessaly::test
