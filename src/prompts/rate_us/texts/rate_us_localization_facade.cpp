/*
 * Decides whether the rate-us window speaks with the module's downloaded texts or with the host's.
 * Initialization starts on the host's texts and asks for the package as soon as the configuration
 * wants it. When the package arrives, its controller is built, a language is picked and the fonts
 * are requested, in that order. Before an opening, the choice is settled again from the language
 * and the state of the fonts. One flag holds the outcome, and the listener is updated along with
 * it.
 */
#include "prompts/rate_us/texts/rate_us_localization_facade.h"

#include <algorithm>

#include "core/data/data_provider.h"
#include "platform/config/config_controller.h"
#include "prompts/rate_us/rules/rate_us_logic_controller.h"

namespace tessaly::prompts {
namespace {

constexpr char kPackageId[] = "rate_us_loc";
// Codes are stored on the device under this key, so renaming it loses the choices already made.
constexpr char kPreferredLanguageKey[] = "rate_preferred_language_code";

}  // namespace

RateUsLocalizationFacade::RateUsLocalizationFacade(RateUsServices services,
                                                   base::Ref<RateUsFontsSettings> fontsSettings)
    : _services(std::move(services)),
      _fontsSettings(std::move(fontsSettings)),
      _resourcesManager(_services.ResourcesProvider) {}

void RateUsLocalizationFacade::Initialize(std::shared_ptr<RateUsLogicController> logic) {
  _logic = std::move(logic);
  UseModuleTexts(false);
  // A download that starts here leaves no subscription behind. Otherwise each configuration update
  // tries again until the module's controller exists.
  if (LoadIfWanted()) return;
  _services.ConfigController->ConfigUpdated.Subscribe(this, [this] {
    if (!_moduleController) LoadIfWanted();
  });
}

// True means that the package was asked for, not that its texts have arrived.
bool RateUsLocalizationFacade::LoadIfWanted() {
  const RateUsConfig config = _logic->GetConfigFromNative();
  if (!config.IsEnabled || !config.CustomUiForAndroid) return false;
  _resourcesManager.LoadTextLocalization(kPackageId, base::Guard(this, &RateUsLocalizationFacade::BuildModuleTexts),
                                         base::Guard(this, [this] { UseModuleTexts(false); }));
  return true;
}

void RateUsLocalizationFacade::BuildModuleTexts(const RateUsLocalizationConfig& config) {
  // Two updates of the configuration in a row ask for the package twice.
  if (_moduleController) return;
  _moduleController =
      std::make_shared<RateUsLocalizationController>(std::make_shared<RateUsLocalizationTextFileProvider>(
          _services.LanguageDetector, config, _services.CultureInfoConfig));
  _moduleController->Initialize();
  // The language comes before the fonts, so that only the right ones are downloaded.
  SelectModuleLanguage();
  _moduleFontsController =
      std::make_shared<RateUsFontsController>(_moduleController, *_fontsSettings, _services.ResourcesProvider);
  _moduleFontsController->Initialize();
  UseModuleTexts(true);
}

void RateUsLocalizationFacade::SelectModuleLanguage() {
  if (!_moduleController) return;
  std::vector<std::string> codes = _services.LanguageDetector->GetLocalizationCodes();
  // The stored choice goes first, so it wins over the device. With "pt" stored and a device set to
  // "en", "fr", the search runs "pt", "en", "fr"; if the package has only the last two, "en" is
  // taken. With nothing stored the first entry is empty, and IsServed turns it down.
  codes.insert(codes.begin(), _services.DataProvider->GetValue(kPreferredLanguageKey, ""));
  const auto served = std::ranges::find_if(codes, [this](const std::string& code) { return IsServed(code); });
  _moduleHasSuchLanguage = served != codes.end();
  // When no code is served, the module's language stays as it was, and the false flag sends the
  // next opening to the host's texts.
  if (_moduleHasSuchLanguage) _moduleController->SetLanguage(*served);
}

bool RateUsLocalizationFacade::IsServed(std::string_view code) const {
  if (code.empty()) return false;
  std::vector<std::string> parts;
  const std::string formatted = RateUsLocalizationTextFileProvider::FormatLangCode(code, parts);
  // A regional code also counts as served when the package has only its first part.
  return _moduleController->IsExist(formatted) || _moduleController->IsExist(parts.front());
}

void RateUsLocalizationFacade::SetPreferredLanguage(const std::string& code) {
  _services.DataProvider->SetValue(kPreferredLanguageKey, code);
  // Before the package is read this does nothing; the stored code is then picked up when the texts
  // are built.
  SelectModuleLanguage();
}

void RateUsLocalizationFacade::ResetPreferredLanguage() {
  _services.DataProvider->Delete(kPreferredLanguageKey);
  SelectModuleLanguage();
}

void RateUsLocalizationFacade::SelectLocalizationController() {
  // The flag is checked first because it becomes true only once the module's controller exists.
  // Until then the fonts controller is null and must not be asked.
  UseModuleTexts(_moduleHasSuchLanguage && _moduleFontsController->IsFontReady());
}

void RateUsLocalizationFacade::UseModuleTexts(bool isUsed) {
  // The flag must change first, since CurrentController reads it to find what the listener gets.
  _usesModuleTexts = isUsed;
  _listener->SetLocalizationController(CurrentController());
}

std::shared_ptr<presentation::LocalizationControllerBase> RateUsLocalizationFacade::CurrentController() const {
  return _usesModuleTexts ? _moduleController : _services.ProjectLocalizationController;
}

std::shared_ptr<presentation::TextFontsControllerBase> RateUsLocalizationFacade::CurrentFontsController() const {
  return _usesModuleTexts ? _moduleFontsController : _services.ProjectFontsController;
}

}  // namespace tessaly::prompts
