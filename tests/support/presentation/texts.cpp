/*
 * Builds the text and font stack that tests run on: a provider over mounted localization assets, a
 * controller over that provider, then a listener and a font controller over the controller.
 * Languages are read from the device once, when a detector is made, and stay fixed in it. The
 * Texts constructor creates the objects in dependency order, and BindIn then publishes those same
 * instances, so code that resolves different interfaces still shares one controller.
 */
#include "support/presentation/texts.h"

#include "base/strings.h"
#include "engine/assets/resources.h"
#include "engine/device/device.h"
#include "presentation/localization/culture_info_config.h"
#include "presentation/localization/files/authored_files.h"
#include "presentation/localization/providers/additional_text_file_provider.h"

namespace tessaly::test {
namespace {

using namespace presentation;
using engine::Resources::Require;

CultureInfoConfig& Cultures() {
  return Require<CultureInfoConfig>("presentation/culture_info");
}

TextFontsControllerSettings& FontSettings() {
  return Require<TextFontsControllerSettings>("presentation/font_settings");
}

void AddShowcasePacks(LocalizationControllerBase& controller) {
  for (const std::string& name : engine::Resources::Names("showcase/texts/")) {
    const auto files = engine::Resources::Load<LocalizationTextFiles>(name);
    if (!files) continue;
    const auto provider = std::make_shared<AdditionalLocalizationTextFileProvider>(
        "showcase", name, *files, 0, AdditionalLocalizationTextFileProvider::Origin::Application);
    // The pack is initialised from the controller's GetActual before it is offered to the
    // controller, so the controller has to be initialised by this point.
    provider->Initialize(controller.GetActual());
    controller.TryAddAdditionalProvider(provider);
  }
}

}  // namespace

std::vector<std::string> FixedLanguageDetector::GetLocalizationCodes() const {
  std::vector<std::string> codes;
  for (const LocalizationLanguage& language : GetLanguages()) codes.push_back(language.Code);
  return codes;
}

std::vector<LocalizationLanguage> FixedLanguageDetector::GetLanguages() const {
  std::vector<LocalizationLanguage> languages;
  for (const std::string& tag : _tags) {
    // "de-AT" becomes "de" and "at", and a plain "de" gets an empty second part. Of three parts
    // the middle one is dropped: "zh-Hant-TW" gives "zh" and "tw".
    const std::vector<std::string> parts = base::SplitAny(base::ToLowerAscii(tag), "-_");
    languages.push_back({parts.at(0), parts.size() > 1 ? parts.back() : ""});
  }
  return languages;
}

std::shared_ptr<LocalizationTextFileProvider> MakeGameTextsProvider() {
  auto& files = Require<LocalizationBinaryFiles>("presentation/localization_files");
  const auto provider = std::make_shared<LocalizationTextFileProvider>(
      std::make_shared<FixedLanguageDetector>(engine::Device::Languages()), files, &Cultures(),
      LocalizationSettingsChecker(&files, &FontSettings()));
  provider->Initialize();
  return provider;
}

Texts::Texts(std::shared_ptr<LocalizationController> localization) : controller(std::move(localization)) {
  controller->Initialize();
  AddShowcasePacks(*controller);
  listener = std::make_shared<LocalizationListener>(controller);
  fonts = std::make_shared<TextFontsController>(controller, FontSettings(), TextFontsControllerSetup());
  fonts->Initialize();
}

void Texts::BindIn(TestProjectContext& context) const {
  context.Bind(&Cultures());
  // This detector is separate from the one inside the provider and reads the device's languages at
  // binding time. If they change between the two calls, the two detectors disagree.
  context.Bind<ILanguageDetector>(std::make_shared<FixedLanguageDetector>(engine::Device::Languages()));
  context.BindWithImplementation<LocalizationController>(controller);
  context.Bind<LocalizationControllerBase>(controller);
  context.Bind<ILocalizationController>(controller);
  context.Bind<core::ILocalizationListener>(listener);
  context.Bind<TextFontsControllerBase>(fonts);
}

}  // namespace tessaly::test
