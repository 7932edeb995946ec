#include "support/faults/doomed_player.h"

#include <csignal>
#include <thread>

#include "awards/core/awards_manager.h"
#include "engine/device/device.h"
#include "engine/device/shared_random.h"
#include "game/saving/game_profile_manager.h"
#include "support/faults/each_frame.h"

namespace tessaly::test {
namespace {

constexpr std::uint32_t kFirstAwardId = 5000;

void Die() {
  // A failure has been printed, and would otherwise die unseen with the process.
  if (testing::Test::HasFailure()) std::_Exit(EXIT_FAILURE);
  std::raise(SIGKILL);
}

}  // namespace

DoomedPlayer::DoomedPlayer(base::Path folder, std::uint64_t seed, KillMoment moment, int count)
    : _folder(std::move(folder)), _dice(seed), _moment(moment), _countdown(count), _journal(_folder / "journal") {}

void DoomedPlayer::TestBody() {
  std::filesystem::remove_all(engine::Device::DataFolder());
  std::filesystem::create_directory_symlink(_folder / "data", engine::Device::DataFolder());
  engine::SeedSharedRandom(_dice.NextBits());
  if (_moment == KillMoment::InsideWrite) AllowError("Input/output error");
  WatchDisk();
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
    if (_moment == KillMoment::InsideWrite) {
      // A write that fails leaves half of its bytes, and the next operation is the one that would clear them away.
      if (_countdown <= 0) Die();
      const bool isSave = operation == base::FileOperation::Write && path.extension() != ".jsonl";
      return isSave && --_countdown == 0 ? EIO : 0;
    }
    const bool counts = _moment == KillMoment::BeforeDiskOperation || (_moment == KillMoment::MatchEnd && _isMatchOver);
    if (counts && --_countdown <= 0) Die();
    return 0;
  });
}

void DoomedPlayer::WatchProgress() {
  auto& profile = Service<game::GameProfileManager>();
  profile.HintsCountChanged.Subscribe(
      [this](int hints) { _journal << "hints " << hints - _saved->hints << std::endl; });
  profile.FinishedLevelsCountChanged.Subscribe([this](game::GameMode, int) { _isMatchOver = true; });
}

void DoomedPlayer::OnFrame() {
  FinishSaving();
  if (_moment == KillMoment::InsideWrite && _countdown <= 0) Die();
  if (_saved || !ActiveScreen().empty()) {
    const Standing now = Standing::Read();
    if (std::exchange(_saved, now) != now) _journal << "saved " << now << std::endl;
  }
  if (_moment == KillMoment::AnyTime && --_countdown == 0) {
    std::thread([delay = std::chrono::microseconds(_dice.Next(5000))] {
      std::this_thread::sleep_for(delay);
      Die();
    }).detach();
  }
}

void DoomedPlayer::TryExtras() {
  if (!IsPlayersTurn()) return;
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
