/*
 * Looks up, fills in and shapes the texts of the awards window. The usual way is a key that gives
 * a text or a pattern from `_localization`, then the numbers put into it, and `ArabicFix` last, on
 * the finished string. Award titles go another way: they come from the catalog's meta, or from a
 * common text for tournaments, and leave as unshaped `OutsideText`. No text is kept here, so every
 * call asks the localization or the catalog again.
 */
#include "awards/texts/award_texts.h"

#include "awards/data/award_time.h"
#include "awards/net/awards_meta_manager.h"
#include "awards/texts/hijri_date.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/utils/application_utils.h"
#include "engine/text/text_graphic.h"
#include "presentation/arabic/text_label_ext.h"
#include "presentation/localization/localization_controller.h"
#include "ui/popups/toast_controller.h"

namespace tessaly::awards {

using enum AmLocalizationKeys;

AwardTexts::AwardTexts(std::shared_ptr<presentation::LocalizationControllerBase> localization,
                       std::shared_ptr<const AwardsMetaManager> catalog)
    : _localization(std::move(localization)), _catalog(std::move(catalog)) {}

bool AwardTexts::IsArabic() const {
  return _localization->IsArabic();
}

std::string AwardTexts::ArabicFix(std::string_view text) const {
  return _localization->ForDisplay(text);
}

std::string AwardTexts::GetLocalization(AmLocalizationKeys key) const {
  return ArabicFix(_localization->GetValueByKey(key));
}

std::string AwardTexts::LocalizeSectionHeader(std::string_view key) const {
  return _localization->GetValueByKey(key);
}

std::string AwardTexts::GetLocalizedTab(AwardsTabType tab) const {
  // Only the tab's own name is put in lower case, so a tab called `Main` would look up
  // "awards_tab_main".
  const std::string key = base::EnumName(awards_tab_) + base::ToLowerAscii(base::EnumName(tab));
  const std::string title = _localization->GetValueByKey(key);
  return ArabicFix(title.empty() ? key : title);
}

std::string AwardTexts::GetLocalizedRetryTitle(bool isOffline) const {
  return GetLocalization(isOffline ? um_awards_toast_network_no_title : um_awards_toast_network_bad_title);
}

std::string AwardTexts::GetLocalizedRetryDescription(bool isOffline) const {
  return GetLocalization(isOffline ? um_awards_toast_network_no_desc : um_awards_toast_network_bad_desc);
}

ToastType AwardTexts::ConfigureToastTexts(ui::ToastControllerSettings& settings) const {
  // Asked once, so that the title, the description and the returned type agree even if the
  // connection changes meanwhile.
  const bool isOffline = !core::ApplicationUtils::IsInternetConnection();
  settings.TitleText = GetLocalizedRetryTitle(isOffline);
  settings.DescriptionText = GetLocalizedRetryDescription(isOffline);
  return isOffline ? ToastType::offline : ToastType::error;
}

presentation::OutsideText AwardTexts::GetAwardLocalized(const AbstractAwardModel& award) const {
  const auto meta = _catalog->ProvideMeta(award.AwardId);
  if (!meta) return {};
  // `type` travels as a string, so it is compared with the name of the enum value. All tournament
  // awards share one title from the localization, whatever their meta says.
  if (meta->type == base::EnumName(AwardBackendType::tournaments)) {
    return presentation::OutsideText(_localization->GetValueByKey(tournaments_award_key));
  }
  // The awards' server names the title.
  const auto title = meta->localization.find(kAwardHeaderLocalizeKey);
  return title == meta->localization.end() ? presentation::OutsideText() : presentation::OutsideText(title->second);
}

std::string AwardTexts::GetDcCompleted() const {
  return GetLocalization(um_awards_dc_completed);
}

std::string AwardTexts::GetProgressTextLocalized(int current, int required) const {
  // The numbers go in before the shaping, which therefore sees the whole line as it will be shown.
  return ArabicFix(base::Format(_localization->GetValueByKey(awards_challenges_progress), current, required));
}

std::string AwardTexts::GetProgressTextLocalized(const AwardChallengeModel& award) const {
  return GetProgressTextLocalized(award.CurrentValue, award.RequiredValue);
}

std::string AwardTexts::GetMonthLocalized(int month, bool fullname, bool withFix) const {
  // The month is padded to two digits: 3 gives "month_full_03" or "month_short_03".
  const std::string key = base::Format("{0}{1:00}", fullname ? month_full_ : month_short_, month);
  const std::string name = _localization->GetValueByKey(key);
  return withFix ? ArabicFix(name) : name;
}

std::string AwardTexts::GetNewDateLocalized(int day, int month, int year) const {
  // The mask decides the order, with the day as {0}, the month as {1} and the year as {2}: for 5,
  // 3, 2024 a mask "{1}/{0}/{2}" gives "3/5/2024".
  return base::Format(_localization->GetValueByKey(awards_date_mask), day, month, year);
}

std::string AwardTexts::GetCollectedDateTextLocalized(std::uint64_t endDateLong) const {
  const base::DateTime date = ToDateTimeFromUnix(endDateLong);
  // Both must hold; the calendar setting alone does not change the date of a language other than
  // Arabic.
  const bool isHijri = IsArabic() && _localization->UseHijriCalendar();
  // Day, month and year are converted together, since a Hijri date differs from the Gregorian one
  // in all its parts.
  const auto [day, month, year] = isHijri ? ToHijri(date) : CalendarDay{date.Day(), date.Month(), date.Year()};
  // `GetNewDateLocalized` returns the date unshaped, so this is the one place where it is shaped.
  return ArabicFix(GetNewDateLocalized(day, month, year));
}

float AwardTexts::FixMultilineTextExtended(engine::TextGraphic& textField, float width) const {
  presentation::TextLabelExt::FixArabicLines(textField, IsArabic());
  // Measured after the line fix, on the text that the field holds by then.
  return textField.PreferredSize(textField.Text(), width).y;
}

}  // namespace tessaly::awards
