/*
 * Checks language codes against the configured font groups and lists the codes that the game's
 * files serve. The two methods are independent: a caller can pass each listed code to the font
 * check.
 */
#include "presentation/localization/localization_settings_checker.h"

#include <algorithm>

#include "presentation/fonts/font_settings.h"
#include "presentation/localization/files/authored_files.h"
#include "presentation/localization/localization_analytics.h"

namespace tessaly::presentation {

bool LocalizationSettingsChecker::HasFontForCode(std::string_view code) const {
  // Only a miss is reported, and asking again for the same code reports it again.
  if (FindFontGroup(_fonts->Fonts, code)) return true;
  LocalizationAnalytics::SendHandledException(
      "LocalizationSettingsChecker", LocalizationAnalytics::ExceptionReason::invalid_value,
      "TextFontsControllerSettings", "HasFontForCode " + std::string(code) + " - false. Need to fix settings");
  return false;
}

std::vector<std::string> LocalizationSettingsChecker::GetLangCodes() const {
  std::vector<std::string> codes;
  // Codes keep the order of the files, and one served by two files appears twice.
  for (const auto& file : _files->FilesList) std::ranges::copy(file->LanguageCodes(), std::back_inserter(codes));
  return codes;
}

}  // namespace tessaly::presentation
