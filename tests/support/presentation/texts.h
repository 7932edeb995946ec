#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/fonts/text_fonts_controller.h"
#include "presentation/localization/language_detector.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/localization/localization_listener.h"
#include "presentation/localization/providers/localization_text_file_provider.h"
#include "support/core/test_context.h"

namespace tessaly::test {

/// Answers with the given languages, and needs no native services.
class FixedLanguageDetector final : public base::Object, public presentation::ILanguageDetector {
 public:
  /// Each as "de" or "de-AT".
  explicit FixedLanguageDetector(std::vector<std::string> tags) : _tags(std::move(tags)) {}

  std::vector<std::string> GetLocalizationCodes() const override;
  std::vector<presentation::LocalizationLanguage> GetLanguages() const override;

 private:
  std::vector<std::string> _tags;
};

/// An initialised provider of the game's own texts in the device's language. The built-in bundle must be mounted.
std::shared_ptr<presentation::LocalizationTextFileProvider> MakeGameTextsProvider();

/// Whether `text` holds an Arabic letter as it is written, not in a joined form: a label would draw it alone. The
/// hamza, which joins nothing, counts as joined.
inline bool HasUnjoinedArabic(std::u32string_view text) {
  return std::ranges::any_of(text, [](char32_t character) { return character >= 0x0622 && character <= 0x064A; });
}

/// The game's texts and fonts, which are the application's for as long as this lives.
struct Texts {
  /// Takes a controller that is not initialised yet. The packs of the showcase, if it is mounted, are added to it.
  explicit Texts(std::shared_ptr<presentation::LocalizationController> localization =
                     std::make_shared<presentation::LocalizationController>(MakeGameTextsProvider()));

  /// Binds them under the types that the game binds them under.
  void BindIn(TestProjectContext& context) const;

  std::shared_ptr<presentation::LocalizationController> controller;
  std::shared_ptr<presentation::LocalizationListener> listener;
  std::shared_ptr<presentation::TextFontsController> fonts;
};

}  // namespace tessaly::test
