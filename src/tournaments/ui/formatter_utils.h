#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "base/time_span.h"
#include "tournaments/ui/tournaments_texts.h"
#include "ui/countdown/countdown_formatter.h"

namespace tessaly::tournaments {

/// Writes a tournament's time left in two units, "2d 05h", with the unit texts of the tournament's bundle. The unit
/// texts are read again after every language change and on `Update`.
class FormatterUtils {
 public:
  static constexpr const char* TournamentTimeFormatD = "tournaments_active_timer_d";
  static constexpr const char* TournamentTimeFormatH = "tournaments_active_timer_h";
  static constexpr const char* TournamentTimeFormatM = "tournaments_active_timer_m";
  static constexpr const char* TournamentTimeFormatS = "tournaments_active_timer_s";
  static constexpr int HourInMinutes = 60;
  static constexpr int DayInMinutes = 1440;

  explicit FormatterUtils(TournamentsTexts texts);
  /// Over any lookup, with no language event: `Update` reads the texts again.
  explicit FormatterUtils(ui::CountdownTexts texts);
  ~FormatterUtils();

  void Update();
  /// Empty for a negative span.
  std::string FormatTime(base::TimeSpan left) const;
  /// A formatter of the same texts for the kit's `Countdown`.
  std::shared_ptr<ui::ICountdownFormatter> MakeCountdownFormatter() const;

  static ui::CountdownUnitKeys UnitKeys();

 private:
  TournamentsTexts _road;
  ui::CountdownTexts _texts;
  ui::CountdownUnitKeys _units;
  ui::TimeLeftScript _script;
  base::EventToken _languageChange;
};

}  // namespace tessaly::tournaments
