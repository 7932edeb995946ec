/*
 * Frees the assets that screens made, by comparing the live assets with a snapshot taken when the
 * first window opened. OnOpening takes the snapshot, OnClosed starts a timed wait once no window
 * is left, and ReleaseNow unloads the manager's windows and destroys what is both new and owned.
 * The mark in `_opened` steers all of it: further openings leave it alone, and a release drops it.
 */
#include "ui/feature_data/closed_screen_assets.h"

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/routine.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::ui {

void AssetsSinceMark::Mark() {
  _before.clear();
  engine::ForEachLiveAsset([&](const engine::Asset& asset) { _before.emplace(&asset, asset.GetLife()); });
  _isMarked = true;
}

int AssetsSinceMark::DestroyMadeSince(const IsOwn& isOwn) {
  if (!std::exchange(_isMarked, false)) return 0;
  // Collected first and destroyed after the walk, so that the set of live assets does not change
  // under ForEachLiveAsset.
  std::vector<const engine::Asset*> doomed;
  engine::ForEachLiveAsset([&](const engine::Asset& asset) {
    const auto before = _before.find(&asset);
    const bool isNew = before == _before.end() || before->second != asset.GetLife();
    if (isNew && isOwn && isOwn(asset)) doomed.push_back(&asset);
  });
  _before.clear();
  for (const engine::Asset* asset : doomed) const_cast<engine::Asset*>(asset)->Destroy();
  return static_cast<int>(doomed.size());
}

void AssetsSinceMark::KeepMadeBy(const std::function<void()>& read) {
  if (!_isMarked) return read();
  AssetsSinceMark during;
  during.Mark();
  read();
  engine::ForEachLiveAsset([&](const engine::Asset& asset) {
    const auto before = during._before.find(&asset);
    // Only what `read` made enters the outer snapshot: if a screen made B earlier and `read` makes
    // C, C is kept and B still goes.
    if (before == during._before.end() || before->second != asset.GetLife()) _before[&asset] = asset.GetLife();
  });
}

void ClosedScreenAssets::Watch(IWindowsManager& windows, IsOwn isOwn) {
  _windows = &windows;
  _isOwn = std::move(isOwn);
  windows.WindowOpening.Subscribe(this, &ClosedScreenAssets::OnOpening);
  windows.WindowClosed.Subscribe(this, &ClosedScreenAssets::OnClosed);
}

void ClosedScreenAssets::OnDestroy() {
  if (_windows) {
    _windows->WindowOpening.Unsubscribe(this, &ClosedScreenAssets::OnOpening);
    _windows->WindowClosed.Unsubscribe(this, &ClosedScreenAssets::OnClosed);
  }
}

void ClosedScreenAssets::OnOpening(const WindowType& /*type*/) {
  // A second window must not move the mark, or what the first one made would count as old and
  // stay.
  if (_opened.IsMarked()) return;
  _release.Stop();
  _opened.Mark();
}

void ClosedScreenAssets::KeepMadeBy(const std::function<void()>& read) {
  _opened.KeepMadeBy(read);
}

void ClosedScreenAssets::OnClosed(IWindowController& /*window*/) {
  if (!_opened.IsMarked() || !_windows || _windows->GetTop()) return;
  _release.Stop();
  _release = StartRoutine(ReleaseWhenSettled());
}

engine::Routine ClosedScreenAssets::ReleaseWhenSettled() {
  const engine::Wait settle = engine::RealSeconds(kSettleSeconds);
  co_await settle;
  ReleaseNow();
}

int ClosedScreenAssets::ReleaseNow() {
  // Checked again after the wait: if a window has opened meanwhile, the mark stays for the next
  // time the last one closes.
  if (!_opened.IsMarked() || !_windows || _windows->GetTop()) return 0;
  // The kept windows first: their nodes hold what is about to go. Unloading them announces closings, which find no
  // mark any more.
  AssetsSinceMark opened = std::exchange(_opened, {});
  _windows->Unload();
  return _lastReleased = opened.DestroyMadeSince(_isOwn);
}

}  // namespace tessaly::ui
