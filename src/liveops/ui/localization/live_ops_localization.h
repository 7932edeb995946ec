#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/event.h"
#include "base/time_span.h"
#include "net/packages/bundle_texts.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::engine {
class TextGraphic;
}

namespace tessaly::presentation {
class ILocalizationFiles;
class LocalizationControllerBase;
}  // namespace tessaly::presentation

namespace tessaly::liveops {

/// The module's fixed text keys; the key looked up is the member's name.
enum class LiveOpsLKeys {
  liveops_completed_button_ok = 0,
  liveops_completed_title = 1,
  liveops_completed_text = 2,
  liveops_end_nexttime_title = 3,
  liveops_end_nexttime_text1 = 4,
  liveops_end_nexttime_text2 = 5,
  liveops_end_nexttime_button = 6,
  liveops_notiffication_start_body = 7,
  liveops_notiffication_day_2_body = 8,
  liveops_notiffication_5daysleft_title = 9,
  liveops_notiffication_5daysleft_body = 10,
  liveops_notiffication_3daysleft_title = 11,
  liveops_notiffication_3daysleft_body = 12,
  liveops_notiffication_1dayleft_title = 13,
  liveops_notiffication_1dayleft_body = 14,
  liveops_active_timer_d = 15,
  liveops_active_timer_h = 16,
  liveops_active_timer_m = 17,
  liveops_active_timer_s = 18,
  liveops_postcard_progress = 19,
  liveops_notiffication_start_title = 20,
  liveops_notiffication_day_2_title = 21,
  liveops_counter_mask = 22,
  liveops_counter_k = 23,
  liveops_counter_m = 24,
  liveops_map_stage_mask = 25,
  liveops_title = 26,
  liveops_tutorial_title = 27,
  liveops_reward_title = 28,
};
TESSALY_ENUM_NAMES(LiveOpsLKeys, liveops_completed_button_ok, liveops_completed_title, liveops_completed_text,
                   liveops_end_nexttime_title, liveops_end_nexttime_text1, liveops_end_nexttime_text2,
                   liveops_end_nexttime_button, liveops_notiffication_start_body, liveops_notiffication_day_2_body,
                   liveops_notiffication_5daysleft_title, liveops_notiffication_5daysleft_body,
                   liveops_notiffication_3daysleft_title, liveops_notiffication_3daysleft_body,
                   liveops_notiffication_1dayleft_title, liveops_notiffication_1dayleft_body, liveops_active_timer_d,
                   liveops_active_timer_h, liveops_active_timer_m, liveops_active_timer_s, liveops_postcard_progress,
                   liveops_notiffication_start_title, liveops_notiffication_day_2_title, liveops_counter_mask,
                   liveops_counter_k, liveops_counter_m, liveops_map_stage_mask, liveops_title, liveops_tutorial_title,
                   liveops_reward_title)

/// The domain of the text keys that the event's templates name, whose texts the event's packs give: the content
/// builder and the packs' checks ask each of them of the event's texts.
inline constexpr std::string_view kLiveOpsTextKeys = "liveops text";

/// The text keys that the statement of a pack of texts states, which its check asked, and the pack's name.
struct LiveOpsStatedTexts {
  std::string pack;
  net::TextKeys keys;
};

/// The texts of the current event: its banner pack's and then its localization pack's files, registered with the main
/// localization as the "liveops" providers "banner" and "full", with the main files as the last resort. It caches the
/// unit and counter texts that timers and counters format on every tick. Main thread only.
class LiveOpsLocalization {
 public:
  /// Raised after the texts were read again: a language switch, or an event's files arriving.
  static base::Event<>& LanguageChanged();

  /// At the module's start: joins `main`, the game's localization, and follows its language from then on. Until then
  /// every text is empty.
  static void Initialize(std::shared_ptr<presentation::LocalizationControllerBase> main);
  /// The banner pack's files; nothing is registered for files without any language. From then on a read by a key that
  /// `stated`, the statement of the files' pack, lacks logs an error, which fails a test. None lets every key through.
  static void AddBannerLocalization(const presentation::ILocalizationFiles* files,
                                    std::optional<LiveOpsStatedTexts> stated = std::nullopt);
  /// The localization pack's files, in place of the banner's, with the keys that its statement states.
  static void AddEventLocalization(const presentation::ILocalizationFiles* files,
                                   std::optional<LiveOpsStatedTexts> stated = std::nullopt);
  static void RemoveBannerLocalizationIfExists();
  static void RemoveEventLocalizationIfExists();

  /// The empty text when no source has the key. Every read of a text by key comes here, and asks the statement of the
  /// registered texts.
  static std::string GetTranslation(LiveOpsLKeys key);
  static std::string GetTranslation(std::string_view key);
  /// Shaped for display in Arabic.
  static std::string GetTranslationWithFix(LiveOpsLKeys key);
  static std::string GetTranslationWithFix(std::string_view key);
  /// The form of `key` for `count` in the language's grammar, the key with "_one", "_two", "_few", "_many" or
  /// "_zero" after it, as the event's packs write it; the key itself where the texts have no such form, or for
  /// "other". A label shows it through `presentation::ShowOutsideText`.
  static presentation::OutsideText GetCountedTranslation(std::string_view key, int count);
  /// As the event's pack writes it: a label shows it through `presentation::ShowOutsideText`.
  static presentation::OutsideText GetEventTitle();
  /// Shows the key's text on `label` as the packs bring it: as text from outside, by its own script, cut to its place.
  static void ShowTranslation(engine::TextGraphic& label, std::string_view key);
  static void ShowTranslation(engine::TextGraphic& label, LiveOpsLKeys key);
  static std::string FixArabic(std::string_view text);
  static bool IsArabic();
  /// The main localization, none before `Initialize`.
  static std::shared_ptr<presentation::LocalizationControllerBase> Localization();

  /// "2d 05h", "3h 07m", "12m 09s" in the cached units, the small unit first right to left; empty for a negative
  /// span. Days from exactly 24 hours left, hours from exactly 60 minutes.
  static std::string FormatTimer(base::TimeSpan remaining);
  /// The stage mask with the stage a bridge leads to and the stage count; "{0}/{1}" without a mask.
  static std::string FormatMapStageLocker(int stage, int stageCount);
  /// The counter mask with "+" or nothing, the amount in K or M with one truncated decimal, and the unit.
  static std::string FormatCounterWithFix(bool withPlus, int value);

  /// The parts of a counter: the number, its decimal digit (0 when none), whether it is in thousands or millions, and
  /// that unit's cached text.
  struct CounterValues {
    int number = 0;
    int decimalDigit = 0;
    bool abbreviated = false;
    std::string unit;
  };
  static CounterValues GetCounterValuesFormatted(int value);

  /// The main localization's language, and the distinct languages that its files offer.
  static void SetCurrentLanguage(std::string_view langCode);
  static std::vector<std::string> GetCurrentLanguageAsList();
  static std::vector<std::string> GetLanguageCodes();

  /// The refreshers of the cached texts.
  static void UpdateTranslationsWithCheck();
  static void UpdateTranslationsBanner();
  static void UpdateTranslationsEvent();

 private:
  static bool AddProvider(std::string_view name, const presentation::ILocalizationFiles* files);
};

}  // namespace tessaly::liveops
