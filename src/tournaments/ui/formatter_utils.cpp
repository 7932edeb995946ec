/*
 * Keeps the unit words and the script of a tournament's countdown in a cache that FormatTime
 * reads. Update refills the cache from the lookups, at construction and, for a formatter built
 * over tournament texts, at each language change.
 */
#include "tournaments/ui/formatter_utils.h"

#include "ui/countdown/time_left_text.h"

namespace tessaly::tournaments {

namespace {
ui::CountdownTexts TextsOf(const TournamentsTexts& texts) {
  // Both lambdas hold their own copy of the texts, so they stay usable after the argument is gone.
  return {[texts](const std::string& key) { return texts.CountdownWord(key); },
          [texts] {
            return ui::TimeLeftScript{texts.IsArabic(), texts.IsArabic() && texts.UseHindu()};
          }};
}
}  // namespace

// _road is declared before _texts and so is initialised first; TextsOf therefore reads the texts
// already moved in.
FormatterUtils::FormatterUtils(TournamentsTexts texts) : _road(std::move(texts)), _texts(TextsOf(_road)) {
  // The token is given back when this one goes.
  if (_road) _languageChange = _road.OnLanguageChange().Subscribe([this] { Update(); });
  Update();
}

FormatterUtils::FormatterUtils(ui::CountdownTexts texts) : _texts(std::move(texts)) {
  Update();
}

FormatterUtils::~FormatterUtils() {
  if (_road) _road.OnLanguageChange().Unsubscribe(_languageChange);
}

ui::CountdownUnitKeys FormatterUtils::UnitKeys() {
  return {TournamentTimeFormatD, TournamentTimeFormatH, TournamentTimeFormatM, TournamentTimeFormatS};
}

void FormatterUtils::Update() {
  // A missing lookup gives empty unit words, and a missing script the default one.
  const auto shown = [this](const std::string& key) { return _texts.shown ? _texts.shown(key) : std::string(); };
  const ui::CountdownUnitKeys keys = UnitKeys();
  _units = {shown(keys.days), shown(keys.hours), shown(keys.minutes), shown(keys.seconds)};
  _script = _texts.script ? _texts.script() : ui::TimeLeftScript{};
}

std::string FormatterUtils::FormatTime(base::TimeSpan left) const {
  const std::optional<ui::TwoUnitTimeLeft> parts = ui::SplitTimeLeft(left);
  if (!parts) return {};
  return ui::WriteTwoUnits(*parts, {_units.days, _units.hours, _units.minutes, _units.seconds}, _script);
}

std::shared_ptr<ui::ICountdownFormatter> FormatterUtils::MakeCountdownFormatter() const {
  return std::make_shared<ui::TwoUnitCountdownFormatter>(UnitKeys(), _texts);
}

}  // namespace tessaly::tournaments
