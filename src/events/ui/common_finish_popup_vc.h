#pragma once

#include <optional>

#include "events/ui/common_event_core_popup_vc_base.h"
#include "events/ui/common_finish_popup_settings.h"
#include "events/ui/common_text_font_pair.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
class Button;
class Canvas;
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::events {

class CommonFinishPopupContent;
class CommonFinishPopupScaler;
class CommonFinishPopupTimer;

/// Tells the player that an event ended: a title, the event's own content, an optional timer row, a message and one
/// button. Opened as a popup with its settings, through the UI sub-controller; "events/popups/finish" is its window.
class CommonFinishPopupVc final : public CommonEventCorePopupVcBase, public ui::IOpen<CommonFinishPopupSettings> {
 public:
  static constexpr std::string_view kDefaultScreenId = "events_finish_common";

  void Describe(base::Fields& fields) override;

  std::string ScreenId() const override;
  void Open(CommonFinishPopupSettings settings) override;
  /// The button and the back key: "ok", `OnButtonPressed`, then the popup closes.
  void OnButtonClicked();

 protected:
  void ShowLogic(base::Action onComplete) override;
  void AfterHide() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;

 private:
  /// The screen that analytics names: the settings' own, or the kind of finish.
  std::string AnalyticsScreen() const;
  void ClearContent();

  CommonTextFontPair _title;
  CommonTextFontPair _text;
  base::Ref<engine::TextGraphic> _buttonText;
  base::Ref<CommonFinishPopupScaler> _scaler;
  base::Ref<engine::Button> _button;
  base::Ref<engine::Node> _contentHolder;
  base::Ref<engine::Node> _timerHolder;
  base::Ref<CommonFinishPopupTimer> _timerTemplate;
  base::Ref<engine::Canvas> _canvas;

  std::optional<CommonFinishPopupSettings> _settings;
  base::Ref<CommonFinishPopupContent> _content;
  base::Ref<CommonFinishPopupTimer> _timer;
};

}  // namespace tessaly::events
