#pragma once

#include <functional>
#include <string>

#include "base/time_span.h"
#include "ui/countdown/time_left_text.h"

namespace tessaly::ui {

/// Turns the time left of a countdown into its label's text. Each feature's countdown is one of these.
class ICountdownFormatter {
 public:
  virtual ~ICountdownFormatter() = default;

  /// Reads the language and the unit texts anew: before the first `Format` and after every language switch. The next
  /// `Format` then always gives a text.
  virtual void Reset() = 0;
  /// True when nothing visible changed since the last call, with `result` empty: the label keeps its text. Otherwise
  /// false, with the text in `result`, which is empty for a negative span (the label is cleared).
  virtual bool Format(base::TimeSpan left, std::string& result) = 0;
};

/// The keys of the unit texts, which the feature names.
struct CountdownUnitKeys {
  std::string days, hours, minutes, seconds;
};

/// Where a formatter takes its texts and the language's script from; a feature passes its own lookup.
struct CountdownTexts {
  /// The text of a key as a label shows it (shaped in a right-to-left language).
  std::function<std::string(const std::string& key)> shown;
  std::function<TimeLeftScript()> script;

  /// The application's main texts, looked up when asked.
  static CountdownTexts Main();
};

/// Two units, "6d 13h", with the small unit first right to left.
class TwoUnitCountdownFormatter : public ICountdownFormatter {
 public:
  TwoUnitCountdownFormatter(CountdownUnitKeys keys, CountdownTexts texts);

  void Reset() override;
  bool Format(base::TimeSpan left, std::string& result) override;

 private:
  CountdownUnitKeys _keys;
  CountdownTexts _texts;
  TimeLeftScript _script;
  CountdownUnitKeys _units;
  std::optional<TwoUnitTimeLeft> _last;
};

/// One unit in a mask with {0} the number and {1} the unit (swapped right to left), such as "+{0}{1}" for "+2h".
class SingleUnitCountdownFormatter : public ICountdownFormatter {
 public:
  /// `keys.days` is not used.
  SingleUnitCountdownFormatter(std::string mask, CountdownUnitKeys keys, CountdownTexts texts, ExactHour exactHour);

  void Reset() override;
  bool Format(base::TimeSpan left, std::string& result) override;

 private:
  std::string _mask;
  CountdownUnitKeys _keys;
  CountdownTexts _texts;
  ExactHour _exactHour;
  TimeLeftScript _script;
  CountdownUnitKeys _units;
  std::optional<SingleUnitTimeLeft> _last;
};

}  // namespace tessaly::ui
