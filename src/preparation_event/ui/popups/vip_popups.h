#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/guard.h"
#include "base/ref.h"
#include "preparation_event/records/preparation_event_enums.h"
#include "presentation/text_helpers/outside_text.h"
#include "ui/windows/abstract_window_view_controller.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
class Button;
class Canvas;
class Node;
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::events {
class CommonEventsLocalizedText;
class CommonEventsThemedColorList;
}  // namespace tessaly::events

namespace tessaly::preparation_event {

class PreparationEvent;

/// What one of the three VIP popups shows and does; every text is already translated. Absent actions are skipped.
struct EventPreparationVipPopupSettings {
  std::shared_ptr<PreparationEvent> Event;
  /// For analytics, and the window's id.
  std::string ScreenId;
  /// The win popup: the player has VIP mode in this event, so there is one button and one award.
  bool IsVip = false;
  presentation::OutsideText LocalizedTitle;
  /// The lose popup's timer line.
  presentation::OutsideText LocalizedTimer;
  presentation::OutsideText LocalizedText;
  presentation::OutsideText LocalizedButton1;
  presentation::OutsideText LocalizedButton2;
  /// When the window receives the settings.
  base::Action OnOpen;
  base::Action OnButtonPressed1;
  base::Action OnButtonPressed2;
  /// After the window has hidden.
  base::Action OnClosed;
  bool IsOverrideSorting = false;
  int SortingIndex = 0;
};
using EventPreparationVipPromoPopupSettings = EventPreparationVipPopupSettings;
using EventPreparationVipFinishWinPopupSettings = EventPreparationVipPopupSettings;
using EventPreparationVipFinishLosePopupSettings = EventPreparationVipPopupSettings;

/// What the three VIP popups share: a title, a text and two buttons over the event's colours and texts.
class EventPreparationVipPopupVcBase : public ui::AbstractWindowViewController,
                                       public ui::IOpen<EventPreparationVipPopupSettings> {
 public:
  using OpenData = EventPreparationVipPopupSettings;

  void Describe(base::Fields& fields) override;
  void Open(EventPreparationVipPopupSettings settings) override;
  std::string ScreenId() const override { return _settings ? _settings->ScreenId : std::string(); }

 protected:
  void ShowLogic(base::Action onComplete) override;
  void HideLogic(base::Action onComplete) override;
  void AfterHide() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;

  /// The win and lose popups close at once when their event disappears; the promo popup stays.
  virtual bool FollowsEventState() const { return true; }
  /// Writes the texts beyond the title and the text.
  virtual void ShowTexts();
  /// Whether the second button takes taps.
  virtual bool HasSecondButton() const { return true; }

  void InitializeThemesAndTexts();
  void OnStateChanged(PreparationEventState state);

  std::optional<EventPreparationVipPopupSettings> _settings;
  base::Ref<engine::Canvas> _canvas;
  base::Ref<engine::TextGraphic> _title;
  base::Ref<engine::TextGraphic> _text;
  base::Ref<engine::TextGraphic> _buttonText1;
  base::Ref<engine::TextGraphic> _buttonText2;
  base::Ref<engine::Button> _button1;
  base::Ref<engine::Button> _button2;
  base::Ref<events::CommonEventsThemedColorList> _commonEventsThemedColorList;
  std::vector<base::Ref<events::CommonEventsLocalizedText>> _commonEventsLocalizedTextList;
  bool _isFollowingState = false;
};

/// Offers VIP mode to a player who plays the VIP layout without it; once per event.
class EventPreparationVipPromoPopupVc final : public EventPreparationVipPopupVcBase {
 protected:
  bool FollowsEventState() const override { return false; }
};

/// The won event: the plain award and one button for a VIP player, both awards and the offer otherwise.
class EventPreparationVipFinishWinPopupVc final : public EventPreparationVipPopupVcBase {
 public:
  void Describe(base::Fields& fields) override;

 protected:
  void ShowTexts() override;
  bool HasSecondButton() const override { return _settings && !_settings->IsVip; }

 private:
  base::Ref<engine::Node> _popupContent;
  base::Ref<engine::Node> _vipPopupContent;
  base::Ref<engine::Node> _bottomEmptySpace1;
  base::Ref<engine::Node> _bottomEmptySpace2;
};

/// The time is up: the hours of VIP extra time left, and the offer.
class EventPreparationVipFinishLosePopupVc final : public EventPreparationVipPopupVcBase {
 public:
  void Describe(base::Fields& fields) override;

 protected:
  void ShowTexts() override;

 private:
  base::Ref<engine::TextGraphic> _timer;
};

}  // namespace tessaly::preparation_event
