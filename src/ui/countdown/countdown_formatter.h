#pragma once

#include <functional>
#include <optional>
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

/// What the formatters of units share: the unit texts and the script read at `Reset`, and the answer "unchanged"
/// while the parts to show stay the same.
template <class Parts>
class UnitCountdownFormatter : public ICountdownFormatter {
 public:
  void Reset() override {
    _last.reset();
    _script = _texts.script ? _texts.script() : TimeLeftScript{};
    const auto shown = [this](const std::string& key) { return _texts.shown ? _texts.shown(key) : std::string(); };
    _units = {shown(_keys.days), shown(_keys.hours), shown(_keys.minutes), shown(_keys.seconds)};
  }

  bool Format(base::TimeSpan left, std::string& result) override {
    result.clear();
    const std::optional<Parts> parts = Split(left);
    // A cleared label needs a text again, even for the parts it had before.
    if (!parts) {
      _last.reset();
      return false;
    }
    if (parts == _last) return true;
    _last = parts;
    result = Write(*parts);
    return false;
  }

 protected:
  UnitCountdownFormatter(CountdownUnitKeys keys, CountdownTexts texts)
      : _keys(std::move(keys)), _texts(std::move(texts)) {}

  /// None for a span that shows nothing.
  virtual std::optional<Parts> Split(base::TimeSpan left) const = 0;
  virtual std::string Write(const Parts& parts) const = 0;

  const TimeLeftScript& Script() const { return _script; }
  /// The unit texts as shown, in the places of their keys.
  const CountdownUnitKeys& Units() const { return _units; }

 private:
  CountdownUnitKeys _keys;
  CountdownTexts _texts;
  TimeLeftScript _script;
  CountdownUnitKeys _units;
  std::optional<Parts> _last;
};

/// Two units, "6d 13h", with the small unit first right to left.
class TwoUnitCountdownFormatter : public UnitCountdownFormatter<TwoUnitTimeLeft> {
 public:
  TwoUnitCountdownFormatter(CountdownUnitKeys keys, CountdownTexts texts)
      : UnitCountdownFormatter(std::move(keys), std::move(texts)) {}

 protected:
  std::optional<TwoUnitTimeLeft> Split(base::TimeSpan left) const override { return SplitTimeLeft(left); }
  std::string Write(const TwoUnitTimeLeft& parts) const override;
};

/// One unit in a mask with {0} the number and {1} the unit (swapped right to left), such as "+{0}{1}" for "+2h".
class SingleUnitCountdownFormatter : public UnitCountdownFormatter<SingleUnitTimeLeft> {
 public:
  /// `keys.days` is not used.
  SingleUnitCountdownFormatter(std::string mask, CountdownUnitKeys keys, CountdownTexts texts, ExactHour exactHour)
      : UnitCountdownFormatter(std::move(keys), std::move(texts)), _mask(std::move(mask)), _exactHour(exactHour) {}

 protected:
  std::optional<SingleUnitTimeLeft> Split(base::TimeSpan left) const override {
    return SplitTimeLeftSingle(left, _exactHour);
  }
  std::string Write(const SingleUnitTimeLeft& parts) const override;

 private:
  std::string _mask;
  ExactHour _exactHour;
};

}  // namespace tessaly::ui
