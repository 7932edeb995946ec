#pragma once

#include <memory>
#include <string>

#include "awards/core/analytics.h"
#include "awards/data/award_models.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::engine {
class TextGraphic;
}
namespace tessaly::presentation {
class LocalizationControllerBase;
}
namespace tessaly::ui {
struct ToastControllerSettings;
}

namespace tessaly::awards {

class AwardsMetaManager;

/// The names are text keys; the first three are prefixes.
enum class AmLocalizationKeys {
  awards_tab_,
  month_full_,
  month_short_,
  awards_challenges_progress,
  awards_date_mask,
  um_awards_dc_completed,
  um_awards_toast_network_no_title,
  um_awards_toast_network_no_desc,
  um_awards_toast_network_bad_title,
  um_awards_toast_network_bad_desc,
  tournaments_award_key,
};
TESSALY_ENUM_NAMES(AmLocalizationKeys, awards_tab_, month_full_, month_short_, awards_challenges_progress,
                   awards_date_mask, um_awards_dc_completed, um_awards_toast_network_no_title,
                   um_awards_toast_network_no_desc, um_awards_toast_network_bad_title, um_awards_toast_network_bad_desc,
                   tournaments_award_key)

/// Every text of the awards window. Results are ready for a label, so shaped in Arabic, unless they say otherwise.
class AwardTexts {
 public:
  AwardTexts(std::shared_ptr<presentation::LocalizationControllerBase> localization,
             std::shared_ptr<const AwardsMetaManager> catalog);

  bool IsArabic() const;
  std::string ArabicFix(std::string_view text) const;
  std::string GetLocalization(AmLocalizationKeys key) const;
  /// Not shaped.
  std::string LocalizeSectionHeader(std::string_view key) const;

  /// The key itself when the language lacks the title.
  std::string GetLocalizedTab(AwardsTabType tab) const;
  std::string GetLocalizedRetryTitle(bool isOffline) const;
  std::string GetLocalizedRetryDescription(bool isOffline) const;
  /// Writes the title and the description that suit the state of the network, and answers which they are.
  ToastType ConfigureToastTexts(ui::ToastControllerSettings& settings) const;

  /// As the awards' server or the texts write it, for `presentation::ShowOutsideText`; empty for an award that the
  /// catalog lacks or gives no title.
  presentation::OutsideText GetAwardLocalized(const AbstractAwardModel& award) const;
  std::string GetDcCompleted() const;
  std::string GetProgressTextLocalized(int current, int required) const;
  std::string GetProgressTextLocalized(const AwardChallengeModel& award) const;

  std::string GetYearLocalized(std::string_view year) const { return ArabicFix(year); }
  /// Shaped only `withFix`.
  std::string GetMonthLocalized(int month, bool fullname, bool withFix) const;
  /// Not shaped.
  std::string GetNewDateLocalized(int day, int month, int year) const;
  /// The day of an award's time, in the Hijri calendar where the language asks for it.
  std::string GetCollectedDateTextLocalized(std::uint64_t endDateLong) const;

  /// Puts the lines of a wrapped Arabic text in reading order, and answers the text's height at `width`.
  float FixMultilineTextExtended(engine::TextGraphic& textField, float width) const;

 private:
  std::shared_ptr<presentation::LocalizationControllerBase> _localization;
  std::shared_ptr<const AwardsMetaManager> _catalog;
};

}  // namespace tessaly::awards
