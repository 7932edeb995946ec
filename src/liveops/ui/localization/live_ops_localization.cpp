/*
 * Serves the event's texts through the main localization and keeps the units and masks for timers
 * and counters ready to format. One static cache holds them, together with the key statement that
 * lookups are checked against. Registering a pack's files refreshes the cache before
 * LanguageChanged is raised, so listeners read the new texts, and a language switch follows the
 * same order. Initialize has to come first: without a main localization no provider is added and
 * lookups give empty text.
 */
#include "liveops/ui/localization/live_ops_localization.h"

#include <memory>

#include "base/format.h"
#include "base/plural_category.h"
#include "net/packages/package_contents.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/localization/providers/additional_text_file_provider.h"
#include "presentation/text_helpers/counter_text.h"
#include "presentation/text_helpers/outside_text.h"
#include "ui/countdown/time_left_text.h"

namespace tessaly::liveops {
namespace {

// Removal and presence checks find a provider by this type together with one of the two names
// below, so they must use the same pair as AddProvider.
constexpr std::string_view kProviderType = "liveops";
constexpr std::string_view kBanner = "banner";
constexpr std::string_view kFull = "full";

/// What the refreshers read, so that a tick only formats.
struct CachedTexts {
  std::string timeD, timeH, timeM, timeS;
  // The mask is kept as the texts write it, while the two units are already shaped for display. A
  // refresh from the banner alone leaves these and the stage mask as they were.
  std::string counterMask, counterK, counterM;
  std::string mapStageMask;
  ui::TimeLeftScript script;
  /// The game's localization, as the module's start gave it.
  std::weak_ptr<presentation::LocalizationControllerBase> main;
  /// The keys that the statement of the registered texts' pack states; none lets every key through.
  std::optional<LiveOpsStatedTexts> stated;
};

CachedTexts& Cache() {
  // Built on first use, so it does not depend on the order in which other statics are initialized.
  static CachedTexts cache;
  return cache;
}

std::shared_ptr<presentation::LocalizationControllerBase> Main() {
  // The cache holds only a weak reference, so this gives null before Initialize and again once the
  // localization's owners have released it. Callers test the result or pass the null on.
  return Cache().main.lock();
}

/// A unit as a right-to-left label shows it: shaped once here.
std::string Shown(LiveOpsLKeys key) {
  const std::string text = LiveOpsLocalization::GetTranslation(key);
  return LiveOpsLocalization::IsArabic() ? LiveOpsLocalization::FixArabic(text) : text;
}

/// The key that states `key`: itself, or for a grammatical form ("_zero", "_one", "_two", "_few", "_many", "_other") of
/// a stated key, which a pack may leave out, that key.
std::string_view StatedKeyOf(std::string_view key, const net::TextKeys& stated) {
  for (const std::string_view form : {"_zero", "_one", "_two", "_few", "_many", "_other"}) {
    if (!key.ends_with(form)) continue;
    const std::string_view base = key.substr(0, key.size() - form.size());
    // With "stars" stated, "stars_few" is checked as "stars". If only "button_one" is stated, its
    // base "button" is not found and the full key is returned, so keys that merely end like a form
    // still match themselves.
    if (stated.contains(base)) return base;
  }
  return key;
}

}  // namespace

base::Event<>& LiveOpsLocalization::LanguageChanged() {
  static base::Event<> event;
  return event;
}

void LiveOpsLocalization::Initialize(std::shared_ptr<presentation::LocalizationControllerBase> main) {
  // Passing the same localization again adds no second subscription, so a language switch does not
  // refresh twice.
  if (main && main != Main()) {
    Cache().main = main;
    main->OnLanguageChange.Subscribe([] { UpdateTranslationsWithCheck(); });
  }
  // Runs for a null or repeated localization too, so LanguageChanged is raised on each call.
  UpdateTranslationsWithCheck();
}

bool LiveOpsLocalization::AddProvider(std::string_view name, const presentation::ILocalizationFiles* files) {
  const auto main = Main();
  if (!main || !files) return false;
  auto provider = std::make_shared<presentation::AdditionalLocalizationTextFileProvider>(std::string(kProviderType),
                                                                                         std::string(name), *files, 0);
  // The provider gets the language in use before it is added, so its texts can be read as soon as
  // it is registered.
  provider->Initialize(main->GetActual());
  return main->TryAddAdditionalProvider(provider);
}

void LiveOpsLocalization::AddBannerLocalization(const presentation::ILocalizationFiles* files,
                                                std::optional<LiveOpsStatedTexts> stated) {
  // Stored before the refresh, because the refresh reads its keys through GetTranslation, which
  // would otherwise check them against the previous pack's statement.
  Cache().stated = std::move(stated);
  AddProvider(kBanner, files);
  UpdateTranslationsBanner();
  LanguageChanged().Raise();
}

void LiveOpsLocalization::AddEventLocalization(const presentation::ILocalizationFiles* files,
                                               std::optional<LiveOpsStatedTexts> stated) {
  // Both removals come before the new statement is stored, since a successful removal resets the
  // statement. Removing the old "full" provider also frees its name for the files added below.
  RemoveBannerLocalizationIfExists();
  RemoveEventLocalizationIfExists();
  Cache().stated = std::move(stated);
  AddProvider(kFull, files);
  UpdateTranslationsEvent();
  LanguageChanged().Raise();
}

void LiveOpsLocalization::RemoveBannerLocalizationIfExists() {
  const auto main = Main();
  // The statement is dropped only if a provider was really removed. The cached units are not
  // cleared and stay in use until the next refresh.
  if (main && main->TryRemoveProvider(kProviderType, kBanner)) Cache().stated.reset();
}

void LiveOpsLocalization::RemoveEventLocalizationIfExists() {
  const auto main = Main();
  if (main && main->TryRemoveProvider(kProviderType, kFull)) Cache().stated.reset();
}

std::string LiveOpsLocalization::GetTranslation(std::string_view key) {
  if (const std::optional<LiveOpsStatedTexts>& stated = Cache().stated) {
    // The check only reports a key that is not stated; the text is looked up all the same.
    net::ExpectStated(stated->keys, StatedKeyOf(key, stated->keys), stated->pack);
  }
  const auto main = Main();
  return main ? main->GetValueByKey(key, kProviderType, true) : std::string();
}

std::string LiveOpsLocalization::GetTranslation(LiveOpsLKeys key) {
  return GetTranslation(base::EnumName(key));
}

std::string LiveOpsLocalization::GetTranslationWithFix(std::string_view key) {
  const std::string text = GetTranslation(key);
  return IsArabic() ? FixArabic(text) : text;
}

std::string LiveOpsLocalization::GetTranslationWithFix(LiveOpsLKeys key) {
  return GetTranslationWithFix(base::EnumName(key));
}

presentation::OutsideText LiveOpsLocalization::GetCountedTranslation(std::string_view key, int count) {
  const auto main = Main();
  if (main) {
    // For a count in the "few" category, "stars" is first looked up as "stars_few", and an empty
    // answer falls back to "stars". A missing form raises no complaint as long as the base key is
    // stated, because StatedKeyOf maps it back.
    std::string counted = GetTranslation(std::string(key) + "_" + base::PluralCategory(main->GetActual(), count));
    if (!counted.empty()) return presentation::OutsideText(std::move(counted));
  }
  return presentation::OutsideText(GetTranslation(key));
}

presentation::OutsideText LiveOpsLocalization::GetEventTitle() {
  return presentation::OutsideText(GetTranslation(LiveOpsLKeys::liveops_title));
}

void LiveOpsLocalization::ShowTranslation(engine::TextGraphic& label, std::string_view key) {
  // The temporary shared pointer lives until the end of this statement, so the raw pointer is
  // valid for the call; it is null without a main localization.
  presentation::ShowOutsideText(label, presentation::OutsideText(GetTranslation(key)), Main().get());
}

void LiveOpsLocalization::ShowTranslation(engine::TextGraphic& label, LiveOpsLKeys key) {
  ShowTranslation(label, base::EnumName(key));
}

std::shared_ptr<presentation::LocalizationControllerBase> LiveOpsLocalization::Localization() {
  return Main();
}

std::string LiveOpsLocalization::FixArabic(std::string_view text) {
  const auto main = Main();
  // Without a main localization there is nothing to shape with, so the text comes back unchanged.
  return main ? main->ForDisplay(text) : std::string(text);
}

bool LiveOpsLocalization::IsArabic() {
  const auto main = Main();
  return main && main->IsArabic();
}

std::string LiveOpsLocalization::FormatTimer(base::TimeSpan remaining) {
  const std::optional<ui::TwoUnitTimeLeft> parts = ui::SplitTimeLeft(remaining);
  if (!parts) return {};
  const CachedTexts& cache = Cache();
  // The units go in from days down to seconds, all from the cache, so a tick makes no lookup.
  return ui::WriteTwoUnits(*parts, {cache.timeD, cache.timeH, cache.timeM, cache.timeS}, cache.script);
}

std::string LiveOpsLocalization::FormatMapStageLocker(int stage, int stageCount) {
  const std::string& mask = Cache().mapStageMask;
  // Without a mask, stage 3 of 10 reads "3/10".
  return base::Format(mask.empty() ? "{0}/{1}" : mask, stage, stageCount);
}

std::string LiveOpsLocalization::FormatCounterWithFix(bool withPlus, int value) {
  const CachedTexts& cache = Cache();
  // The fallback mask joins the plus, the amount and the unit without spaces: "+", "1.5" and "K"
  // give "+1.5K".
  const presentation::CounterTexts texts{cache.counterMask.empty() ? "{0}{1}{2}" : cache.counterMask, cache.counterK,
                                         cache.counterM};
  const auto main = Main();
  // With no localization to take number conventions from, a plain point is passed instead.
  return main ? presentation::WriteCounter(value, withPlus, texts, *main)
              : presentation::WriteCounter(value, withPlus, texts, ".");
}

LiveOpsLocalization::CounterValues LiveOpsLocalization::GetCounterValuesFormatted(int value) {
  const presentation::CounterValue split = presentation::SplitCounter(value);
  using Unit = presentation::CounterValue::Unit;
  const CachedTexts& cache = Cache();
  // A value that is not abbreviated carries an empty unit.
  return {.number = split.number,
          .decimalDigit = split.decimalDigit,
          .abbreviated = split.unit != Unit::None,
          .unit = split.unit == Unit::Thousands  ? cache.counterK
                  : split.unit == Unit::Millions ? cache.counterM
                                                 : std::string()};
}

void LiveOpsLocalization::SetCurrentLanguage(std::string_view langCode) {
  if (const auto main = Main()) main->SetLanguage(langCode);
}

std::vector<std::string> LiveOpsLocalization::GetCurrentLanguageAsList() {
  const auto main = Main();
  // The list has exactly one entry, which is an empty string without a main localization.
  return {main ? main->GetActual() : std::string()};
}

std::vector<std::string> LiveOpsLocalization::GetLanguageCodes() {
  const auto main = Main();
  return main ? main->GetLanguagesListUnique() : std::vector<std::string>{};
}

void LiveOpsLocalization::UpdateTranslationsWithCheck() {
  const auto main = Main();
  // The counters' and the map's texts are the event's; the banner's texts give only its own.
  if (main && main->HasProvider(kProviderType, kFull)) {
    // This also refreshes the timer units, so one branch is enough even when both providers are
    // registered.
    UpdateTranslationsEvent();
  } else if (main && main->HasProvider(kProviderType, kBanner)) {
    UpdateTranslationsBanner();
  }
  // Raised even when neither provider is registered, so listeners still hear of the language
  // switch.
  LanguageChanged().Raise();
}

void LiveOpsLocalization::UpdateTranslationsBanner() {
  CachedTexts& cache = Cache();
  const auto main = Main();
  // The script is read together with the units, so their order on a label and their shaping belong
  // to the same language.
  cache.script = main ? ui::TimeLeftScript{main->IsArabic(), main->UseHindu()} : ui::TimeLeftScript{};
  cache.timeD = Shown(LiveOpsLKeys::liveops_active_timer_d);
  cache.timeH = Shown(LiveOpsLKeys::liveops_active_timer_h);
  cache.timeM = Shown(LiveOpsLKeys::liveops_active_timer_m);
  cache.timeS = Shown(LiveOpsLKeys::liveops_active_timer_s);
}

void LiveOpsLocalization::UpdateTranslationsEvent() {
  UpdateTranslationsBanner();
  CachedTexts& cache = Cache();
  // The two masks are cached unshaped because their placeholders are filled later; the units
  // between them go through Shown like those of the timer.
  cache.counterMask = GetTranslation(LiveOpsLKeys::liveops_counter_mask);
  cache.counterK = Shown(LiveOpsLKeys::liveops_counter_k);
  cache.counterM = Shown(LiveOpsLKeys::liveops_counter_m);
  cache.mapStageMask = GetTranslation(LiveOpsLKeys::liveops_map_stage_mask);
}

}  // namespace tessaly::liveops
