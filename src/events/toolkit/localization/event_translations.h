#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly::presentation {
class LocalizationControllerBase;
}

namespace tessaly::events {

class SubControllerLocalization;

/// The texts of one event as the framework's localization gives them: the event's own translations first, then,
/// when asked, the application's. Widgets and formatters of the toolkit read every text through this.
class IEventTranslations {
 public:
  virtual ~IEventTranslations() = default;

  /// None when nobody has the key or its text is empty. With `withFix` the text is ready for a label (shaped in a
  /// right-to-left language).
  virtual std::optional<std::string> GetTranslation(std::string_view key, std::uint32_t eventType,
                                                    std::uint32_t eventId, bool withFix,
                                                    bool useGeneralAsFallback) const = 0;
  virtual bool IsArabic() const = 0;
  virtual bool UseHindu() const = 0;
  /// The application's texts behind these, whose language changes the widgets follow; none when there are none.
  virtual std::shared_ptr<presentation::LocalizationControllerBase> ApplicationTexts() const = 0;

  /// Where the application's texts are found, asked at each lookup as they may come up late; none when it answers none.
  using ApplicationTextsSource = std::function<std::shared_ptr<presentation::LocalizationControllerBase>()>;

  /// The application's main texts alone. Without a source, no texts at all: every key is missing.
  static std::shared_ptr<const IEventTranslations> Main(ApplicationTextsSource texts);
  /// The framework's localization sub-controller; without one (no framework), the main texts of `mainTexts`.
  static std::shared_ptr<const IEventTranslations> Of(std::shared_ptr<SubControllerLocalization> localization,
                                                      ApplicationTextsSource mainTexts = {});
};

}  // namespace tessaly::events
