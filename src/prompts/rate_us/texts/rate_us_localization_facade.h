#pragma once

#include "prompts/rate_us/rate_us_services.h"
#include "prompts/rate_us/texts/rate_us_fonts.h"
#include "prompts/rate_us/texts/rate_us_localization.h"
#include "prompts/rate_us/texts/rate_us_resources_manager.h"

namespace tessaly::prompts {

class RateUsLogicController;

/// The window can ask its question in more languages than the application speaks. This downloads those texts and their
/// fonts, and falls back on the application's own until both are here in a language of the player's.
class RateUsLocalizationFacade final : public base::Object {
 public:
  RateUsLocalizationFacade(RateUsServices services, base::Ref<RateUsFontsSettings> fontsSettings);

  /// Starts the download now, or once the remote configuration asks for our own window.
  void Initialize(std::shared_ptr<RateUsLogicController> logic);
  /// Settles the three values below. Call it before each opening of the window.
  void SelectLocalizationController();

  /// Stored, and preferred to the device's languages.
  void SetPreferredLanguage(const std::string& code);
  void ResetPreferredLanguage();

  const std::shared_ptr<RateUsLocalizationListener>& LocalizationListener() const { return _listener; }
  std::shared_ptr<presentation::LocalizationControllerBase> CurrentController() const;
  std::shared_ptr<presentation::TextFontsControllerBase> CurrentFontsController() const;

 private:
  /// Whether the configuration wants the module's texts.
  bool LoadIfWanted();
  void BuildModuleTexts(const RateUsLocalizationConfig& config);
  void SelectModuleLanguage();
  bool IsServed(std::string_view code) const;
  void UseModuleTexts(bool isUsed);

  RateUsServices _services;
  base::Ref<RateUsFontsSettings> _fontsSettings;
  RateUsResourcesManager _resourcesManager;
  std::shared_ptr<RateUsLocalizationListener> _listener = std::make_shared<RateUsLocalizationListener>();
  std::shared_ptr<RateUsLogicController> _logic;
  /// Both null until the package has been read.
  std::shared_ptr<RateUsLocalizationController> _moduleController;
  std::shared_ptr<RateUsFontsController> _moduleFontsController;
  bool _moduleHasSuchLanguage = false;
  bool _usesModuleTexts = false;
};

}  // namespace tessaly::prompts
