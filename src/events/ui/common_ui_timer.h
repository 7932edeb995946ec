#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "events/ui/common_text_font_pair.h"

namespace tessaly::ui {
class Countdown;
}

namespace tessaly::events {

class IEventTranslations;
class ITimerFormatter;

/// An event's countdown text: shown with its root when started, refreshed every second of real time and at every
/// language change, in the event's unit texts, its root as wide as the text. It ticks on the kit's countdown, which it
/// adds to its object, on the shared routine host: the count goes on while its owner hides the object. It reads the
/// clock anew at each tick and ends by itself when no time is left, showing the formatter's text for the time past
/// (empty by default).
///
///     - CommonUiTimer: {root: ".", text: {text: label, font: label}, textRt: label}
class CommonUiTimer final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Without a formatter, the framework's default one over `translations` (the event's texts of the labels).
  void Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string keyDays, std::string keyHours,
                  std::string keyMinutes, std::string keySeconds, std::shared_ptr<ITimerFormatter> formatter,
                  std::shared_ptr<const IEventTranslations> translations);
  /// Stops a count under way first. Without a root it reports the fault and does nothing.
  void StartTimer(base::DateTime finishDate);
  void StopTimer(bool andHide);
  bool IsRunning() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { _isEnabled = false; }
  void OnDestroy() override { StopTimer(false); }

 private:
  /// Added at the first start; the formatter and the text as they are now.
  ui::Countdown& Countdown();
  void OnTicking();
  void UpdateWidth();
  void ReportMissingRoot(std::string_view message) const;

  base::Ref<engine::Node> _root;
  CommonTextFontPair _text;
  base::Ref<engine::Node> _textRt;
  float _additionalWidth = 24;
  bool _isNeedChangeSize = true;

  std::shared_ptr<ITimerFormatter> _formatter;
  base::DateTime _finishTime;
  /// The running countdown.
  base::Ref<ui::Countdown> _timer;
  bool _isEnabled = false;
  bool _needFixSize = false;
  std::uint32_t _eventType = 0;
  std::uint32_t _eventId = 0;
  std::string _name;
};

}  // namespace tessaly::events
