/*
 * Reads the bundle's texts by key and prepares them for labels, countdowns and the calibration
 * screen. Lookups pass through `Text`, which checks the key against the stated needs before it
 * asks the shared localization. The callers then strip, shape or lay out the result, and most
 * methods fall back to an empty or plain value when there is no localization.
 */
#include "tournaments/ui/tournaments_texts.h"

#include <unicode/uchar.h>

#include "base/unicode.h"

#include "engine/text/outside_text.h"
#include "presentation/localization/localization_controller.h"
#include "tournaments/backend/tournaments_bundle_needs.h"
#include "tournaments/ui/calibration_label.h"

namespace tessaly::tournaments {
namespace {

/// Whether the first letter that has a direction reads from the right.
bool StartsFromTheRight(std::string_view text) {
  // Digits, spaces and punctuation have no strong direction and are skipped, so "12 games" is
  // decided by the "g" and gives false, while a number followed by a Hebrew word gives true. A
  // text with no letters at all counts as left to right.
  for (std::size_t offset = 0; offset < text.size();) {
    const auto direction = u_charDirection(static_cast<UChar32>(base::NextCharacter(text, offset)));
    if (direction == U_LEFT_TO_RIGHT) return false;
    if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) return true;
  }
  return false;
}

}  // namespace

TournamentsTexts::TournamentsTexts(std::shared_ptr<presentation::LocalizationControllerBase> texts)
    : _texts(std::move(texts)) {}

presentation::OutsideText TournamentsTexts::Text(std::string_view key) const {
  // Runs before the null test, so an unstated key is noticed even without the application's texts.
  ExpectTournamentsBundleStated(key);
  return _texts ? _texts->OutsideValueByKey(key) : presentation::OutsideText();
}

void TournamentsTexts::Show(engine::TextGraphic& label, const presentation::OutsideText& text) const {
  presentation::ShowOutsideText(label, text, _texts.get());
}

const std::string& TournamentsTexts::Key(const std::string& key) {
  ExpectTournamentsBundleStated(key);
  return key;
}

std::string TournamentsTexts::CountdownWord(std::string_view key) const {
  const presentation::OutsideText word = Text(key);
  const std::string& received = word.AsReceived({});
  return _texts ? _texts->ForDisplay(engine::PlainOutsideText(received)) : received;
}

std::string TournamentsTexts::CalibrationDescription(std::string_view key, int count,
                                                     CalibrationLabelStyle style) const {
  if (!_texts) return {};
  const presentation::OutsideText text = Text(key);
  // Line breaks are kept because this is a paragraph, unlike the one-word text of `CountdownWord`.
  const std::string plain = engine::PlainOutsideText(text.AsReceived({}), engine::kMostOutsideParagraphCharacters,
                                                     engine::OutsideLineBreaks::Kept);
  // Laid out and shaped by the text's own script, in whatever language the interface is.
  style.rightToLeft = StartsFromTheRight(plain);
  // The shaper captures its own shared pointer, not `this`, so it stays usable after this object
  // is gone.
  style.shaper = [texts = _texts](std::string_view part) { return presentation::ShapeOutsideText(part, texts.get()); };
  return CalibrationLabelText(plain, count, style);
}

std::string TournamentsTexts::FormatNumber(int number) const {
  // Without a localization there is no digit grouping: 1234567 comes out as "1234567".
  return _texts ? _texts->NumberFormatter().FormatNumber(number, "N0") : std::to_string(number);
}

bool TournamentsTexts::IsArabic() const {
  return _texts && _texts->IsArabic();
}

bool TournamentsTexts::UseHindu() const {
  return _texts && _texts->UseHindu();
}

base::Event<>& TournamentsTexts::OnLanguageChange() const {
  return _texts->OnLanguageChange;
}

const presentation::ILocalizationController* TournamentsTexts::Language() const {
  return _texts.get();
}

}  // namespace tessaly::tournaments
