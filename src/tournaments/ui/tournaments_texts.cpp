#include "tournaments/ui/tournaments_texts.h"

#include "presentation/localization/localization_controller.h"
#include "tournaments/backend/tournaments_bundle_needs.h"

namespace tessaly::tournaments {

TournamentsTexts::TournamentsTexts(std::shared_ptr<presentation::LocalizationControllerBase> texts)
    : _texts(std::move(texts)) {}

std::string TournamentsTexts::Value(std::string_view key) const {
  ExpectTournamentsBundleStated(key);
  return _texts ? _texts->GetValueByKey(key) : std::string();
}

const std::string& TournamentsTexts::Key(const std::string& key) {
  ExpectTournamentsBundleStated(key);
  return key;
}

std::string TournamentsTexts::ForDisplay(std::string_view text) const {
  return _texts ? _texts->ForDisplay(text) : std::string(text);
}

std::string TournamentsTexts::FormatNumber(int number) const {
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

}  // namespace tessaly::tournaments
