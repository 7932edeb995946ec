/*
 * Layers the texts of single events over the application's localization controller. Providers,
 * removals and translations of one event meet through the type string that ProviderName builds, so
 * a provider is found again only under the same event type and id. Controller() is fetched on
 * every operation and may be null, and each method has its own answer for that.
 */
#include "events/processing/sub_controllers/sub_controller_localization.h"

#include <fmt/format.h>

#include "presentation/arabic/arabic_fixer.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/localization/providers/additional_text_file_provider.h"

namespace tessaly::events {

void SubControllerLocalization::Initialize(TextsSource texts) {
  _texts = std::move(texts);
  if (_texts) _localization = _texts();
}

std::shared_ptr<presentation::LocalizationControllerBase> SubControllerLocalization::Controller() const {
  // The application's controller may come up after the framework; it is asked for again until it is there.
  if (_localization || !_texts) return _localization;
  // A controller that comes up late is not stored, so from then on each call goes through the
  // source again.
  return _texts();
}

// Formats the name on first use and returns the stored one afterwards. The reference stays valid
// while further names are added, because std::map does not move its entries.
const std::string& SubControllerLocalization::ProviderName(std::uint32_t eventType, std::uint32_t eventId) {
  auto [entry, isNew] = _providersNames.try_emplace({eventType, eventId});
  if (isNew) entry->second = fmt::format("um_events_{}_{}", eventType, eventId);
  return entry->second;
}

std::shared_ptr<presentation::AdditionalLocalizationTextFileProvider>
SubControllerLocalization::CreateAdditionalProvider(std::uint32_t eventType, std::uint32_t eventId,
                                                    const presentation::ILocalizationFiles& localizationFiles,
                                                    std::string_view part, int priority, bool withInitialize) {
  auto provider = std::make_shared<presentation::AdditionalLocalizationTextFileProvider>(
      ProviderName(eventType, eventId), std::string(PartName(part)), localizationFiles, priority);
  if (withInitialize) {
    const auto controller = Controller();
    // With no controller up yet the provider is initialized with an empty string in place of the
    // actual language value.
    provider->Initialize(controller ? controller->GetActual() : std::string());
  }
  return provider;
}

bool SubControllerLocalization::TryAddLocalizationEvent(
    const std::shared_ptr<presentation::AdditionalLocalizationTextFileProvider>& provider) {
  const auto controller = Controller();
  return controller && provider && controller->TryAddAdditionalProvider(provider);
}

// An empty part here means every part of the event, unlike in CreateAdditionalProvider, where it
// becomes "main". To remove just the main part, pass "main" explicitly. False is left for a
// provider that was found but could not be removed.
bool SubControllerLocalization::TryRemoveLocalizationEvent(std::uint32_t eventType, std::uint32_t eventId,
                                                           std::string_view part) {
  const auto controller = Controller();
  if (!controller) return true;
  const std::string& type = ProviderName(eventType, eventId);
  if (part.empty()) return controller->HasProvider(type) ? controller->TryRemoveProvider(type) : true;
  return controller->HasProvider(type, part) ? controller->TryRemoveProvider(type, part) : true;
}

std::optional<std::string> SubControllerLocalization::GetTranslation(std::string_view key, std::uint32_t eventType,
                                                                     std::uint32_t eventId, bool withFix,
                                                                     bool useGeneralAsFallback) {
  const auto controller = Controller();
  if (!controller) return std::nullopt;
  std::string text = controller->GetValueByKey(key, ProviderName(eventType, eventId), useGeneralAsFallback);
  // An empty text counts as missing, so callers never receive an engaged but empty result from the
  // lookup.
  if (text.empty()) return std::nullopt;
  // Shaping comes last and only for Arabic; callers that shape the text themselves pass withFix as
  // false.
  if (withFix && controller->IsArabic()) return presentation::ArabicFixer::Fix(text, false, controller->UseHindu());
  return text;
}

bool SubControllerLocalization::IsArabic() const {
  const auto controller = Controller();
  return controller && controller->IsArabic();
}

bool SubControllerLocalization::UseHindu() const {
  const auto controller = Controller();
  return controller && controller->UseHindu();
}

}  // namespace tessaly::events
