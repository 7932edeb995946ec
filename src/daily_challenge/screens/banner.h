#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/date_time.h"
#include "base/event.h"
#include "base/guard.h"
#include "base/ref.h"
#include "daily_challenge/daily_challenge_services.h"
#include "daily_challenge/screens/daily_theme.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "presentation/fonts/project_font_style.h"
#include "ui/banner/banner_dates.h"

namespace tessaly::core {
class IFallbackData;
}
namespace tessaly::engine {
class Button;
class Graphic;
class Image;
class Label;
class Node;
}  // namespace tessaly::engine
namespace tessaly::platform {
class IZorAppController;
enum class ZorSessionState;
}  // namespace tessaly::platform
namespace tessaly::presentation {
class LocalizationControllerBase;
}
namespace tessaly::ui {
class IWindowsManager;
}  // namespace tessaly::ui

namespace tessaly::daily_challenge {

class DailyChallengeCacheManager;
class SerializedLayoutElementSettings;
class DailyChallengeController;
class DailyChallengeDataController;
class DailyChallengeResourceManager;
class DailyChallengeSettings;
class DailyChallengeSoundController;
class IDailyChallengeAppStateSender;
struct DailyChallengeZorPopupData;

/// The daily challenge on the host's main menu: today, its progress, and a button that starts today's level (after
/// downloading its month when need be, behind the host's loading screen) or, once today is solved, opens the calendar.
class DailyChallengeAbstractBanner : public engine::Component {
 public:
  /// The highest a begun day's ring fills, so that it never looks solved.
  static constexpr float kBannerProgressBarMaxProgressValue = 0.95f;

  /// On each press: false when the level starts, true when the calendar opens.
  base::Event<bool> OnBannerClick;

  void Describe(base::Fields& fields) override;

  /// Before `OnInitialize`, which reads them; later calls change nothing.
  void UseServices(DailyChallengeServicesPtr services);
  virtual void OnInitialize();
  /// `closeProjectUi` closes the host's windows; `windowsManager` is the host's, for error popups. Both must outlive
  /// the banner.
  virtual void Subscribe(base::Action closeProjectUi, ui::IWindowsManager& windowsManager);
  virtual void Unsubscribe();
  virtual void Show();
  virtual void Hide();

  bool IsShowingLoadingScreen() const { return _showingLoadingScreen; }
  /// For tests, which start the module again in one process.
  static void ResetSessionCheck() { _checkedBannerSessionId = -1; }

 protected:
  virtual engine::Node& ContentParent() const = 0;
  virtual void UpdateView() = 0;
  virtual void BannerClick();
  void OnDestroy() override;

  /// The progress of `today`, which the caller read once from the module's clock.
  float ProgressOf(base::DateTime today) const;

  base::Ref<engine::Button> _button;
  bool _isInitialized = false;
  bool _showed = false;
  std::string _actualKey;
  /// The banner shows one event, the day.
  static constexpr std::string_view kDatesShown = "today";
  ui::BannerDates _dates{"DailyChallenge"};
  DailyChallengeServicesPtr _services;
  base::Ref<DailyChallengeController> _controller;
  std::shared_ptr<DailyChallengeDataController> _dataController;
  std::shared_ptr<IDailyChallengeAppStateSender> _appStateSender;
  std::shared_ptr<presentation::LocalizationControllerBase> _localization;
  std::shared_ptr<DailyChallengeSoundController> _soundController;
  std::shared_ptr<DailyChallengeResourceManager> _resourceManager;
  std::shared_ptr<DailyChallengeCacheManager> _cacheManager;
  std::shared_ptr<DailyChallengeSettings> _settings;
  std::shared_ptr<platform::IZorAppController> _zorAppController;

 private:
  void CheckBannerState();
  /// `UpdateView`, which shows today's date; the banner hides when the date cannot be shown.
  void UpdateShownView();
  void OnLanguageChanged() { UpdateShownView(); }
  void OnLoadingScreenClosed();
  void OnDateChanged();
  void HandleSessionChanged(platform::ZorSessionState state);
  void SubscribeForContentDownload();
  void UnsubscribeFromContentDownload();
  void OnZvrDownloaded(const std::string& key);
  void RequestLevelStart();
  void ResourceManagerOnDownloadError(const DailyChallengeZorPopupData& popupData,
                                      std::shared_ptr<core::IFallbackData> fallbackData);
  void OnContentUpdated();
  void OnUpdateSequenceEnded();
  void ShowMissingMonth();
  void CloseLoadingScreen();

  static int _checkedBannerSessionId;
  static bool _isPackageExistOnShow;

  base::Ref<ui::IWindowsManager> _rootWindowsManager;
  base::Action _closeProjectUi;
  bool _showingLoadingScreen = false;
  bool _subscribeOnLanguageChange = false;
  bool _subscribedForDownload = false;
};

/// The banner's own look: the date, the star in its progress ring, and the button's label.
class DailyChallengeBannerController : public DailyChallengeAbstractBanner {
 public:
  static constexpr DailyThemeColorKey ButtonTextDefaultKey = DailyThemeColorKey::text_banner_default;
  static constexpr DailyThemeColorKey ButtonTextCompletedKey = DailyThemeColorKey::dc_banner_button_text_completed;
  /// Between the label and the host's content, and taken off each side of the content's width.
  static constexpr float ContentOffset = 8;

  /// Where the button's label and the host's content go, and how wide the button is.
  struct ButtonLayout {
    float LabelWidth = 0;
    /// The label was narrowed, and shrinks its text to fit.
    bool LabelNarrowed = false;
    float LabelX = 0;
    float ContentX = 0;
    float ButtonWidth = 0;
  };
  /// For a room of `preferredWidth`, a label that wants `labelWidth` and host content of `contentWidth` (0 for none).
  static ButtonLayout LayOutButton(float preferredWidth, float labelWidth, float contentWidth, float minimalButtonSize,
                                   float buttonBackOffset);

  void Describe(base::Fields& fields) override;
  void OnInitialize() override;
  void Subscribe(base::Action closeProjectUi, ui::IWindowsManager& windowsManager) override;
  void Unsubscribe() override;
  void Show() override;
  void Hide() override;

  const engine::Label& ButtonText() const { return *_buttonText; }

 protected:
  engine::Node& ContentParent() const override { return *_contentParent; }
  void UpdateView() override;
  void BannerClick() override;

 private:
  void ApplyPlayButtonFont();
  void LayOutButton(bool contentShown);

  base::Ref<engine::Node> _contentParent;
  base::Ref<SerializedLayoutElementSettings> _contentSizeSettings;
  base::Ref<engine::Label> _dateText;
  base::Ref<engine::Label> _buttonText;
  /// Its graphic goes once the day is solved; the label on it stays.
  base::Ref<engine::Image> _buttonImage;
  base::Ref<engine::Node> _completedDayBackground;
  base::Ref<engine::Image> _imageStar;
  base::Ref<engine::Node> _progressImageRoot;
  base::Ref<engine::Image> _progressImage;
  base::Ref<engine::Node> _progressCircleDynamic;
  std::vector<base::Ref<engine::Graphic>> _progressBarGraphics;
  float _minimalButtonSize = 72;
  float _buttonBackOffset = 18.5f;
  float _buttonTextHeight = 28;
  float _buttonTextAndContentOffset = 8;
  presentation::ProjectFontStyle PlayButtonFontStyle = presentation::ProjectFontStyle::CalloutBold;
  base::Ref<class DailyChallengePlayButton> _playButtonExtension;
  engine::Color ButtonTextDefault;
  engine::Color ButtonTextCompleted;
};

}  // namespace tessaly::daily_challenge
