#pragma once

#include <functional>
#include <map>

#include "base/object.h"
#include "base/ref.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Asset;
}

namespace tessaly::ui {

class IWindowController;
class IWindowsManager;
class WindowType;

/// The assets made since a mark, so that what a screen took can be freed together when it closes.
class AssetsSinceMark {
 public:
  using IsOwn = std::function<bool(const engine::Asset&)>;

  /// Remembers the assets alive now; a second mark replaces the first.
  void Mark();
  bool IsMarked() const { return _isMarked; }
  /// Destroys the assets made since the mark for which `isOwn` answers true, and drops the mark. Answers how many.
  int DestroyMadeSince(const IsOwn& isOwn);
  /// Runs `read`, and counts what it made as made before the mark.
  void KeepMadeBy(const std::function<void()>& read);

 private:
  /// With their lives, since an address may be reused.
  std::map<const engine::Asset*, base::Life> _before;
  bool _isMarked = false;
};

/// Frees what a feature's screens took from its bundles once the last of its windows has closed: the windows that its
/// manager keeps for the next opening, and the templates, sprites, pictures and settings that were made while they
/// were open. What existed before the first of them opened stays, so a banner or a theme read earlier goes on working;
/// a screen opened again takes its assets anew from its bundle, since a store makes a destroyed asset again when it is
/// asked for. A component of the manager's own node.
///
///     windows.GetNode().AddComponent<ClosedScreenAssets>()->Watch(windows, [&](const engine::Asset& asset) {
///       return bundle.Made(asset);
///     });
///
/// `isOwn` must answer by identity, not by name: another feature's bundle may have an asset of the same name, read
/// while the screen was open, and a reader of it would be left with a destroyed asset.
class ClosedScreenAssets final : public engine::Component {
 public:
  using IsOwn = AssetsSinceMark::IsOwn;

  /// How long the last window may take to leave before its assets go.
  static constexpr double kSettleSeconds = 1;

  /// `windows` must be on this node or outlive it. Only the assets for which `isOwn` answers true are freed.
  void Watch(IWindowsManager& windows, IsOwn isOwn);

  /// Runs `read`, and keeps what it makes when the screens close: for a feature that reads lasting data while a screen
  /// is open, such as a new event's banner and catalog. What the screens took before and after still goes.
  void KeepMadeBy(const std::function<void()>& read);
  /// Frees at once what the closed screens took, if no window of the manager is open. Answers how many assets went.
  int ReleaseNow();
  /// How many assets the last release freed.
  int LastReleased() const { return _lastReleased; }

 protected:
  void OnDestroy() override;

 private:
  void OnOpening(const WindowType& type);
  void OnClosed(IWindowController& window);
  engine::Routine ReleaseWhenSettled();

  base::Ref<IWindowsManager> _windows;
  IsOwn _isOwn;
  /// Set when the first window was asked for.
  AssetsSinceMark _opened;
  engine::RoutineHandle _release;
  int _lastReleased = 0;
};

}  // namespace tessaly::ui
