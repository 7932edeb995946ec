#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/enum_names.h"

namespace tessaly::presentation {
class AdditionalLocalizationTextFileProvider;
class ILocalizationFiles;
class LocalizationControllerBase;
}  // namespace tessaly::presentation

namespace tessaly::events {

/// Per-event texts layered over the application's. An event's texts are additional providers of the type
/// "um_events_{type}_{id}", one per part ("main" unless named).
class SubControllerLocalization {
 public:
  static constexpr std::string_view kMainPart = "main";

  using TextsSource = std::function<std::shared_ptr<presentation::LocalizationControllerBase>()>;

  /// Takes where the application's localization controller is found.
  void Initialize(TextsSource texts);

  /// Made, not registered. `localizationFiles` must outlive the provider.
  std::shared_ptr<presentation::AdditionalLocalizationTextFileProvider> CreateAdditionalProvider(
      std::uint32_t eventType, std::uint32_t eventId, const presentation::ILocalizationFiles& localizationFiles,
      std::string_view part, int priority, bool withInitialize);
  bool TryAddLocalizationEvent(const std::shared_ptr<presentation::AdditionalLocalizationTextFileProvider>& provider);
  /// True when nothing of that event (or part) was registered.
  bool TryRemoveLocalizationEvent(std::uint32_t eventType, std::uint32_t eventId, std::string_view part = {});
  /// The event's text first, then the application's with `useGeneralAsFallback`; none when missing or empty. With
  /// `withFix`, Arabic is shaped for display.
  std::optional<std::string> GetTranslation(std::string_view key, std::uint32_t eventType, std::uint32_t eventId,
                                            bool withFix, bool useGeneralAsFallback);
  template <base::NamedEnum E>
  std::optional<std::string> GetTranslation(E key, std::uint32_t eventType, std::uint32_t eventId, bool withFix,
                                            bool useGeneralAsFallback) {
    return GetTranslation(base::EnumName(key), eventType, eventId, withFix, useGeneralAsFallback);
  }

  bool IsArabic() const;
  bool UseHindu() const;
  /// The application's localization controller; none before it is up.
  std::shared_ptr<presentation::LocalizationControllerBase> Controller() const;

  /// "um_events_101_7".
  const std::string& ProviderName(std::uint32_t eventType, std::uint32_t eventId);
  static std::string_view PartName(std::string_view part) { return part.empty() ? kMainPart : part; }

 private:
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::string> _providersNames;
  TextsSource _texts;
  std::shared_ptr<presentation::LocalizationControllerBase> _localization;
};

}  // namespace tessaly::events
