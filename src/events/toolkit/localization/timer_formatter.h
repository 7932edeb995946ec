#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/countdown/countdown_formatter.h"

namespace tessaly::events {

class IEventTranslations;

/// The kit's countdown texts over one event's translations (shaped, the general texts as fallback) and its script.
/// They are read when the formatter asks, at each `Reset`, so that a language switch reads them anew.
ui::CountdownTexts EventCountdownTexts(std::shared_ptr<const IEventTranslations> translations, std::uint32_t eventType,
                                       std::uint32_t eventId);

/// A countdown formatter bound to one event's texts: the unit labels are the event's translations of four keys.
class ITimerFormatter : public ui::ICountdownFormatter {
 public:
  virtual void Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string keyDays, std::string keyHours,
                          std::string keyMinutes, std::string keySeconds) = 0;
};

/// An event's formatter over one of the kit's, which `Initialize` makes: before that it writes nothing (false with an
/// empty text).
template <class KitFormatter>
class KitTimerFormatter : public ITimerFormatter {
 public:
  void Reset() override {
    if (_formatter) _formatter->Reset();
  }
  bool Format(base::TimeSpan left, std::string& result) override {
    result.clear();
    return _formatter && _formatter->Format(left, result);
  }

 protected:
  std::optional<KitFormatter> _formatter;
};

/// The default formatter of event countdowns: two units (days and hours, hours and minutes, minutes and seconds)
/// with the event's unit labels, the small unit first right to left, and "unchanged" while the numbers stay. It is
/// the kit's two-unit formatter over the event's texts, so exactly 24 hours read "1d 00h" and 60 minutes "1h 00m".
class TimerFormatter : public KitTimerFormatter<ui::TwoUnitCountdownFormatter> {
 public:
  /// The unit labels are `translations`' texts of the event; null gives no labels.
  explicit TimerFormatter(std::shared_ptr<const IEventTranslations> translations);

  /// Translates nothing yet: `Reset` does, before the first `Format` and after every language change.
  void Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string keyDays, std::string keyHours,
                  std::string keyMinutes, std::string keySeconds) override;

 private:
  std::shared_ptr<const IEventTranslations> _localization;
};

}  // namespace tessaly::events
