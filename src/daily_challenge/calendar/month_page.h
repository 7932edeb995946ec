#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/date_time.h"
#include "base/ref.h"
#include "daily_challenge/calendar/day_cell.h"
#include "daily_challenge/calendar/month_pager.h"
#include "daily_challenge/daily_challenge_windows.h"
#include "daily_challenge/data/calendar_records.h"
#include "engine/math/vector.h"
#include "engine/scene/routine.h"

namespace tessaly::engine {
class Button;
class Image;
class Label;
class LayoutElement;
class Node;
class Sprite;
}  // namespace tessaly::engine
namespace tessaly::presentation {
class LocalizationControllerBase;
}

namespace tessaly::daily_challenge {

class DailyChallengeCacheManager;
class DailyChallengeCalendarDataController;
class DailyChallengeDataController;
class DailyChallengeCalendarLayoutGroupSpacesController;
class DailyChallengeController;
class DailyChallengeCupImage;
class DailyChallengeSoundController;
class SerializedLayoutElementComponent;

/// The header of a month page: its name, and how many of its days are solved.
class DailyChallengeCalendarMonthInfo final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void UpdateProgress(base::DateTime month, const presentation::LocalizationControllerBase& localization,
                      int completedDays, bool useCustomImageForDays);
  void UpdateProgressWithAnimation(base::DateTime month, const presentation::LocalizationControllerBase& localization,
                                   int completedDays, bool useCustomImageForDays, base::Action onComplete);

  engine::Label& TextMonth() const { return *_textMonth; }
  engine::Label& TextProgress() const { return *_textProgress; }

 private:
  base::Ref<engine::Label> _textMonth;
  base::Ref<engine::Label> _textProgress;
  base::Ref<engine::Node> _imageProgress;
  base::Ref<engine::Node> _starProgress;
};

/// One month of the calendar: the header, the weekdays, six rows of seven days, the selected day's ring and the cup.
/// A cell of the month pager, rebound to other months as the player pages.
class DailyChallengeCalendarMonthBehaviour final : public DailyChallengeAbstractScrollElement {
 public:
  static constexpr int kDaysCount = 37;
  static constexpr int kEmptyDaysInEndOfMonth = 5;
  static constexpr int kDaysPerRow = 7;
  static constexpr float kEmptySpaceFlexibleHeightDefault = 4;
  static constexpr float kMonthInfoRectHeightDefault = 22;

  using OpenCupScreen = std::function<void(std::shared_ptr<DailyChallengeCalendarMonthData>, StarViewportCorners)>;

  void Describe(base::Fields& fields) override;

  /// Shows a month record; a record of another kind leaves the page as it is.
  /// Before the first record; later calls change nothing.
  void UseServices(const DailyChallengeServicesPtr& services) override;
  void SetData(std::shared_ptr<ICellData> data) override;
  void WillRecycle() override;

  const std::shared_ptr<DailyChallengeCalendarMonthData>& Data() const { return _data; }
  base::Ref<DailyChallengeCupImage> CupImage() const { return _cupImage; }
  base::Ref<DailyChallengeCalendarMonthInfo> MonthInfo() const { return _monthInfoInstance; }
  /// The first real day when none is selected.
  IDailyChallengeCalendarDayBehaviour* SelectedDay();
  /// The viewport corners of that day's cell, mirrored for Arabic; zero points when it is not on the page.
  StarViewportCorners GetDayCorners(base::DateTime date) const;
  const std::vector<base::Ref<DailyChallengeCalendarDayAbstractBehaviour>>& Days() const { return _days; }

  /// The star has landed: the day shows what it is.
  void UpdateDayStateAfterStarAnimation(base::DateTime date);
  engine::RoutineHandle CupAnimation(base::Action onComplete, OpenCupScreen openCupScreen);
  void DisableCupForCupAnimation();
  void EnableCupAfterCupAnimation();
  void UnloadCupSprite();
  void UpdateMonthInfoPanel();
  void UpdateMonthInfoPanelWithAnimation(base::Action onComplete);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Init();
  /// Counts the solved days, and lays out the header for the device.
  int PrepareMonthInfoPanel();
  void UpdateShortDays();
  // The developer's shortcuts, which a shipped page never shows.
  void CompleteDays(int count);
  void DeleteMonthPackage();
  void UpdateZvrStateLabel();
  int UpdateDays(base::DateTime completedLevelDate);
  void SelectDay(IDailyChallengeCalendarDayBehaviour& day, bool needAnimation);
  void OnDayClick(IDailyChallengeCalendarDayBehaviour& day, bool needSound);
  void OnCupImageRequiredChanged(bool required);
  void RecolorCup();
  void OnToastRequest(DailyChallengeToastType type);
  void OnCupImageStateChanged(bool isLoaded, bool immediate);
  engine::Routine RunCupAnimation(base::Action onComplete, OpenCupScreen openCupScreen);

  base::Ref<DailyChallengeCupImage> _cupImage;
  base::Ref<engine::Button> _complete1;
  base::Ref<engine::Button> _complete30;
  base::Ref<engine::Button> _complete31;
  base::Ref<engine::Button> _deleteZvrButton;
  base::Ref<engine::Label> _zvrStateLabel;
  base::Ref<engine::Button> _reset;
  base::Ref<engine::Node> _dayShortTemplate;
  base::Ref<engine::Node> _starDayTemplate;
  base::Ref<engine::Node> _imageDayTemplate;
  base::Ref<engine::Node> _emptyDayTemplate;
  base::Ref<engine::Node> _monthInfoParentTransform;
  base::Ref<engine::Node> _monthInfoTemplate;
  base::Ref<engine::LayoutElement> _monthInfoTopEmptySpace;
  /// Applied by the page before it sets the header's height, and from then on at each turn.
  base::Ref<SerializedLayoutElementComponent> _monthInfoRect;
  base::Ref<engine::Node> _daySelectionImage;
  base::Ref<engine::Sprite> _daySelectionImageSpriteDefault;
  base::Ref<engine::Sprite> _daySelectionImageSpriteImage;
  std::vector<base::Ref<engine::Node>> _rowsList;
  std::vector<base::Ref<DailyChallengeCalendarLayoutGroupSpacesController>> _rowsGroupsList;
  base::Ref<engine::Node> _image;
  base::Ref<engine::Node> _daysContent;
  engine::Vec2 _winAnimationDaySelectSize{44, 44};

  std::shared_ptr<DailyChallengeCalendarMonthData> _data;
  base::EventToken _cupRequiredToken{};
  std::vector<base::Ref<DailyChallengeCalendarDayAbstractBehaviour>> _days;
  IDailyChallengeCalendarDayBehaviour* _selectedDay = nullptr;
  std::shared_ptr<DailyChallengeSoundController> _soundController;
  std::shared_ptr<DailyChallengeCalendarDataController> _calendarDataController;
  std::shared_ptr<DailyChallengeDataController> _dataController;
  std::shared_ptr<DailyChallengeCacheManager> _cacheManager;
  DailyChallengeServicesPtr _services;
  base::Ref<DailyChallengeController> _controller;
  std::shared_ptr<presentation::LocalizationControllerBase> _localization;
  base::Ref<DailyChallengeCalendarMonthInfo> _monthInfoInstance;
  std::vector<base::Ref<engine::Node>> _daysShort;
  bool _isInitialized = false;
  bool _isCupAnimation = false;
  base::EventToken _languageToken{};
};

}  // namespace tessaly::daily_challenge
