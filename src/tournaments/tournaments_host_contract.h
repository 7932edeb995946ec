#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "base/ref.h"
#include "engine/math/rect.h"

// What the host and the module exchange when the module starts.

namespace tessaly::engine {
class Sprite;
}
namespace tessaly::base {
class Fields;
}
namespace tessaly::core {
class IDataProvider;
}
namespace tessaly::platform {
class IConfigController;
class IZorAbController;
class IZorAppController;
class IZorZendesk;
}  // namespace tessaly::platform
namespace tessaly::storage {
class LocalStorage;
}
namespace tessaly::net {
class IWebRequestProvider;
class ResourcesProvider;
}  // namespace tessaly::net
namespace tessaly::awards {
class AwardsManager;
}
namespace tessaly::ui {
class IWindowsManager;
}
namespace tessaly::engine {
class Font;
}

namespace tessaly::tournaments {

class PlayerAvatarView;

/// The host's side of a match.
class ITournamentsAppStateSender {
 public:
  /// Raised each time the player completes a level that counts, with its score and the UTC moment it ended, which
  /// is earlier than now when its result reached the disk late, as after a full disk. The module subscribes twice.
  base::Event<int, base::DateTime> OnLevelCompleted;

  virtual ~ITournamentsAppStateSender() = default;
  /// The player's skill group; below 1 there is none, and none is sent.
  virtual int ScoreGroup() const = 0;
  /// A play button of a tournament screen was pressed; `button` is the button's rectangle, for the host's own use.
  virtual void PlayLevelRequested(engine::Rect button) = 0;
  /// The UTC ends of the levels that count and are still being stored, and so not yet raised as completed, as on a
  /// full disk: a tournament's result waits for those that ended within it.
  virtual std::vector<base::DateTime> LevelsBeingStored() const { return {}; }
};

class ITournamentsUiAdapter {
 public:
  virtual ~ITournamentsUiAdapter() = default;
  /// Null while no window can open.
  virtual base::Ref<ui::IWindowsManager> GetWindowsManager() = 0;
  /// A pop-up waits: the host calls `TournamentsController::TryShowPendingPopUp` as soon as its screen allows.
  virtual void RequestShowPopUp() = 0;
  virtual void CancelRequestShowPopup() = 0;
  virtual void OnLeaderboardsOpened() = 0;
  virtual void OnLeaderboardsClosed() = 0;
};

enum class TournamnetsSoundPlacement { click = 0 };

class ITournamentsSoundsAdapter {
 public:
  virtual ~ITournamentsSoundsAdapter() = default;
  virtual void SoundRequested(TournamnetsSoundPlacement placement) = 0;
};

/// Pictures of players in leaderboard rows; optional.
class IPlayerAvatarController {
 public:
  virtual ~IPlayerAvatarController() = default;
  /// The view that rows copy for their picture; null gives rows without one.
  virtual base::Ref<PlayerAvatarView> AvatarViewTemplate() const = 0;
  /// `onLoaded` may run inside the call, or later, when the row may show another player.
  virtual void LoadUserAvatar(const std::string& userName, bool isPlayer,
                              std::function<void(base::Ref<engine::Sprite> picture)> onLoaded) = 0;
  virtual int GetUserStage(const std::string& userName, bool isPlayer) = 0;
  virtual void UnloadUnusedAvatars() = 0;
};

enum class TournamentsServerTarget { Develop = 0, Release = 1 };

/// Where the backend is. Exchanges go to `GetLink()` + "/2.0", the server time to `GetLink()` + "/timestamp".
struct TournamentsServerLink {
  static constexpr std::string_view kModuleName = "Tournaments";
  static constexpr std::string_view kReleaseLink = "{backend}/tournaments";

  TournamentsServerTarget Target = TournamentsServerTarget::Release;
  std::string Link;
  /// A test backend's address; nothing uses it.
  std::string DevelopLink;
  int RequestTimeOut = 5;

  /// The release link, whatever the target.
  const std::string& GetLink() const { return Link; }
  int GetTimeout() const { return RequestTimeOut; }

  /// The release link on the backend's address of this launch.
  static TournamentsServerLink Release();
};

/// The host's services and adapters. The constructor checks the required ones.
struct TournamentsInitializationData {
  std::shared_ptr<ITournamentsAppStateSender> AppStateSender;
  std::shared_ptr<platform::IZorAbController> AbController;
  std::shared_ptr<ITournamentsUiAdapter> UiAdapter;
  std::shared_ptr<ITournamentsSoundsAdapter> SoundsAdapter;
  std::shared_ptr<platform::IZorZendesk> Zendesk;
  std::shared_ptr<core::IDataProvider> DataProvider;
  std::shared_ptr<storage::LocalStorage> LocalStorage;
  std::shared_ptr<net::IWebRequestProvider> RequestsProvider;
  std::shared_ptr<net::ResourcesProvider> ResourcesProvider;
  std::shared_ptr<awards::AwardsManager> AwardsManager;
  std::shared_ptr<platform::IZorAppController> AppController;
  std::shared_ptr<platform::IConfigController> ConfigController;
  /// May be null: rows then show no avatar.
  std::shared_ptr<IPlayerAvatarController> AvatarController;
  bool EnabledAutorotation = false;
  bool IsNeedRoundBanner = false;
  TournamentsServerLink ServerLink;
  /// The application's version, read at every use; the device's when unset.
  std::function<std::string()> AppVersion;

  /// Throws `ArgumentError` naming the first required service that is missing.
  void CheckRequired() const;
};

/// An entry of the settings' custom award list, which nothing in the module reads.
struct AwardInfo {
  std::uint32_t resourceId = 0;
  int type = 0;
  int leaderboardType = 0;

  void Describe(base::Fields& fields);
};

/// The settings asset of the module. The particles' material belongs to the screens.
struct TournamentsSettings {
  bool IsTournamentsEnabled = true;
  /// The names of leaderboard rows: highlighted rows in the medium font, the others in the default one.
  base::Ref<engine::Font> MediumPlainFont;
  base::Ref<engine::Font> DefaultPlainFont;
  bool UseSwipeForLeaderboards = false;
  std::string DefaultBundleDataName = "tournaments_default";
  std::string CalibrationFinishKey = "tournaments_calibration_finish_description_points";
  std::string CalibrationOneLevelLeftKey = "tournaments_calibration_description_1";
  std::string CalibrationManyLevelsLeftKey = "tournaments_calibration_description";
  std::string BannerDescKey = "tournaments_banner_score";
  std::string WidgetCalibrationSingleLevelKey = "tournaments_widget_calibration_1";
  std::string WidgetCalibrationLevelKey = "tournaments_widget_calibration";
  std::vector<std::string> TutorialDescKey = {"tournaments_tutorial_description_1",
                                              "tournaments_tutorial_description_2_vexalune",
                                              "tournaments_tutorial_description_3"};
  bool TutorialIsStars = true;
  bool UseSpecialIconOnPlayers = false;
  /// Below 0: no override.
  int PopUpSortingOrder = -1;
  int ScreenSortingOrder = -1;
  std::vector<AwardInfo> CustomAwards;
  /// Nothing in the module reads these two; the host may pass them to the widget.
  bool IsNewWidget = true;
  bool IsAnimatedWidget = true;

  /// A field that names a text of the tournament's bundle, or a list of them, by its name in the settings.
  struct TextKeyField {
    std::string_view name;
    std::string TournamentsSettings::*key = nullptr;
    std::vector<std::string> TournamentsSettings::*keys = nullptr;
  };
  /// Every such field, read by `Describe` and asked of the bundle through `TextKeys`: a key field is added here or it
  /// is not read at all.
  static const std::array<TextKeyField, 7> kTextKeyFields;

  void SetNewWidgetActive(bool isActive) { IsNewWidget = isActive; }
  void SetAnimatedWidgetActive(bool isActive) { IsAnimatedWidget = isActive; }
  void Describe(base::Fields& fields);
  /// The bundle's texts that these settings name, in the order of their fields; empty ones left out.
  std::vector<std::string> TextKeys() const;

  /// Remote configuration's "tournaments_enabled", whose default follows `IsTournamentsEnabled`, equals 1.
  bool GetTournamentsEnabled(const platform::IConfigController& config) const;
};

}  // namespace tessaly::tournaments
