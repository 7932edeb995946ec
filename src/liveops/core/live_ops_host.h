#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/errors.h"
#include "base/event.h"
#include "base/fields.h"
#include "base/ref.h"
#include "core/data/data_slot.h"
#include "liveops/model/live_ops_rewards.h"

// The four contracts that the host application implements for the live-ops module.

namespace tessaly::engine {
class Node;
}

namespace tessaly::liveops {

/// Booster names to their counts; may be absent.
using UsedBoosters = std::optional<std::map<std::string, std::string>>;

/// The request to start a level, made by the map and postcard screens when the player taps play.
struct PlayRequestData {
  std::int32_t LevelPackId = 0;
  std::string LevelId;
  std::int32_t LevelNum = 0;
  std::int32_t Difficulty = 0;
  /// 0 to 1.
  float LevelProgress = 0;
  /// The tapped button, for transition effects.
  base::Ref<engine::Node> PlayButton;
  /// Raised when the button moved.
  base::Event<> TransformUpdated;

  void InvokeTransformUpdated() { TransformUpdated.Raise(); }
};

/// The game's state and events. The four level events come only for levels of the live-ops mode, with the level id
/// that `RequestLevelStart` received; a stage of -1 means the host does not know it; times are whole seconds.
class ILiveOpsAppStateSender {
 public:
  base::Event<const std::string& /*levelId*/, int /*stage*/> LiveOpsLevelStarted;
  base::Event<const std::string& /*levelId*/, float /*progress*/> LiveOpsLevelProgressChanged;
  base::Event<const std::string& /*levelId*/, float /*progress*/, int /*time1S*/, const UsedBoosters&, int /*stage*/>
      LiveOpsLevelComplete;
  base::Event<const std::string& /*levelId*/, float /*progress*/, int /*time1S*/, int /*stage*/> LiveOpsLevelFailed;
  /// Every completed level of another mode.
  base::Event<> NotLiveOpsLevelComplete;
  /// The main tutorial has just ended.
  base::Event<> TutorialComplete;
  /// Once at the start of each app session.
  base::Event<> SessionChanged;

  virtual ~ILiveOpsAppStateSender() = default;

  virtual bool IsTutorialComplete() const = 0;
  virtual std::int32_t SessionNumber() const = 0;
  virtual std::int32_t LevelsComplete() const = 0;
  /// Stable for the life of the installation.
  virtual base::DateTime InstallDate() const = 0;
  virtual bool CanShowReward(LiveOpsRewardType type) const = 0;
  virtual void RequestLevelStart(const std::shared_ptr<PlayRequestData>& data) = 0;
  virtual std::int32_t GetContentSegment() const = 0;
  /// False with the reason when the event's level pack does not suit the game.
  virtual bool ValidateLevelPack(std::string& error) = 0;
  virtual std::string GetBannerType() const = 0;
};

enum class LiveOpsAlertPopupType { NoInternet = 0, NoDiskSpace = 1, SomethingWrong = 2 };

/// The host's screens.
class ILiveOpsUiAdapter {
 public:
  /// The host asks the module to close its top window.
  base::Event<> HideLiveOpsUi;
  /// The host's own popups opening (true) and closing.
  base::Event<bool> AppPopupStateChanged;

  virtual ~ILiveOpsUiAdapter() = default;

  virtual void OpenStartScreen() = 0;
  virtual void CloseStartScreen() = 0;
  virtual void OpenLoadingScreen() = 0;
  /// The current event's full UI became ready.
  virtual void ReadyToShowEvent() = 0;
  /// The current event's packs failed to come. A host whose loading screen waits for them closes it and shows the
  /// alert, and answers true; otherwise it answers false.
  virtual bool ShowEventFailed(LiveOpsAlertPopupType type) = 0;
  virtual void OpenAlertPopup(LiveOpsAlertPopupType type) = 0;
};

/// The short name under which a progress type is kept; never the compiler's name for it.
template <class T>
inline constexpr std::string_view ProgressTypeName = T::kTypeName;
template <>
inline constexpr std::string_view ProgressTypeName<std::string> = "String";

/// The host's storage of per-event records. Records of different types under one id are kept apart and survive
/// restarts.
class ILiveOpsProgressCollection {
 public:
  virtual ~ILiveOpsProgressCollection() = default;

  /// A damaged record (one that does not read as a `T`, or fails its check) gives way to the latest older copy of it
  /// that reads, where the store keeps copies. Nothing for a record that is absent, or damaged in every copy: its event
  /// then starts that record afresh rather than failing at each launch.
  template <class T>
  std::optional<T> GetProgress(std::string_view id) {
    std::optional<T> progress;
    core::TypedSlot<std::optional<T>> slot(progress);
    try {
      GetValue(ProgressTypeName<T>, id, slot);
    } catch (const base::Error&) {
      return std::nullopt;
    }
    return progress;
  }
  template <class T>
  std::optional<T> GetProgress(std::int32_t id) {
    return GetProgress<T>(std::to_string(id));
  }
  template <class T>
  void SetProgress(std::string_view id, const T& progress) {
    SetValue(ProgressTypeName<T>, id, base::ToValue(progress));
  }
  template <class T>
  void SetProgress(std::int32_t id, const T& progress) {
    SetProgress<T>(std::to_string(id), progress);
  }
  template <class T>
  bool DeleteProgress(std::string_view id) {
    return DeleteValue(ProgressTypeName<T>, id);
  }
  template <class T>
  bool DeleteProgress(std::int32_t id) {
    return DeleteProgress<T>(std::to_string(id));
  }
  /// Every stored value, of every type, in the order they were first written.
  virtual std::vector<base::Value> GetAll() = 0;
  /// False when nothing was stored.
  virtual bool DeleteAll() = 0;

 protected:
  /// Reads the record into `value`, which stays as it is when there is none. `value` checks what it is given and throws
  /// `base::Error` for a record it cannot take, so that the store can offer an older copy of that record first.
  virtual void GetValue(std::string_view typeName, std::string_view id, core::DataSlot& value) = 0;
  virtual void SetValue(std::string_view typeName, std::string_view id, const base::Value& value) = 0;
  virtual bool DeleteValue(std::string_view typeName, std::string_view id) = 0;
};

/// How the main-menu banner is shown and hidden; the banner waits for the callbacks.
class IBannerAnimation {
 public:
  virtual ~IBannerAnimation() = default;

  virtual void Show(bool animated, std::function<void()> callback) = 0;
  virtual void Hide(bool animated, std::function<void()> callback) = 0;
  virtual void DoFinalize() = 0;
};

}  // namespace tessaly::liveops
