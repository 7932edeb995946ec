/*
 * Declares the settings assets that the banner package and the resources package carry. Both are
 * filled through `Describe`, then judged by `IsDataValid`, and after that are read through const
 * getters, so nothing here changes them once they are read. The getters hand out references to the
 * members, which stay valid only as long as the data object does. `PackagesController` keeps one
 * object of each kind per package version and passes its contents on to the event.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"
#include "preparation_event/settings/event_preparation_settings.h"

namespace tessaly::events {
// Declared by name only, which is enough for the references held below. Code that looks inside one
// of these types has to include its header, as the source file of these classes does.
class CommonFinishPopupContent;
class CommonTutorialSliderPage;
}  // namespace tessaly::events

namespace tessaly::presentation {
class LocalizationTextFiles;
class SoundEngineSettingsScriptable;
}  // namespace tessaly::presentation

namespace tessaly::ui {
class FeatureThemes;
class UiSceneSettingsBase;
}  // namespace tessaly::ui

namespace tessaly::preparation_event {

class EventPreparationBanner;
class EventPreparationFieldSettings;

/// "EventPreparationBannerData" of the banner package: the banner views and the banner's texts, colours and sounds.
class EventPreparationBannerData final : public EventPreparationSettings {
 public:
  void Describe(base::Fields& fields) override;

  /// The tablet banner on a tablet when there is one, else the phone banner.
  base::Ref<EventPreparationBanner> GetBanner(bool isTablet) const;
  const base::Ref<presentation::LocalizationTextFiles>& LocalizationTextFiles() const { return _localizationTextFiles; }
  const base::Ref<ui::FeatureThemes>& ThemesProvider() const { return _themesProvider; }
  const base::Ref<presentation::SoundEngineSettingsScriptable>& SoundEngineSettings() const {
    return _soundEngineSettings;
  }

  // Valid when the phone banner, texts, themes and sounds are all present; `error` then comes back
  // empty, and otherwise holds the codes joined by commas.
  bool IsDataValid(std::string& error) const override;

 private:
  base::Ref<EventPreparationBanner> _bannerPhone;
  // May be null: tablets then show the phone banner, and validation does not complain.
  base::Ref<EventPreparationBanner> _bannerTablet;
  base::Ref<presentation::LocalizationTextFiles> _localizationTextFiles;
  base::Ref<ui::FeatureThemes> _themesProvider;
  base::Ref<presentation::SoundEngineSettingsScriptable> _soundEngineSettings;
};

/// "EventPreparationData" of the resources package: the event's windows, tutorial, finish contents and scene, and its
/// texts, colours and sounds.
class EventPreparationData final : public EventPreparationSettings {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<ui::UiSceneSettingsBase>& SceneSettings() const { return _sceneSettings; }
  // The optional tells a package without a list of pages from one with an empty list. Validation
  // refuses the first, so check for a value before dereferencing data that was not validated.
  const std::optional<std::vector<base::Ref<events::CommonTutorialSliderPage>>>& TutorialPages() const {
    return _tutorialPages;
  }
  const base::Ref<events::CommonFinishPopupContent>& FinishWinContent() const { return _finishWinContent; }
  const base::Ref<events::CommonFinishPopupContent>& FinishLoseContent() const { return _finishLoseContent; }
  const base::Ref<EventPreparationFieldSettings>& FieldSettings() const { return _fieldSettings; }
  const base::Ref<presentation::LocalizationTextFiles>& LocalizationTextFiles() const { return _localizationTextFiles; }
  const base::Ref<ui::FeatureThemes>& ThemesProvider() const { return _themesProvider; }
  const base::Ref<presentation::SoundEngineSettingsScriptable>& SoundEngineSettings() const {
    return _soundEngineSettings;
  }
  // `PackagesController::GetResourcesData` copies this into a flag of the event's package data
  // whenever the two differ.
  bool NeedCustomActionSheet() const { return _needCustomActionSheet; }
  bool IsNewAnimations() const { return _isNewAnimations; }

  // Covers what every event needs, including the check of the field settings themselves. The VIP
  // popups are left to `IsSceneSettingsValidForVip`, so data can be valid here and still lack
  // them.
  bool IsDataValid(std::string& error) const override;
  /// The scene settings hold the templates of the three VIP popups.
  bool IsSceneSettingsValidForVip(std::string& error) const;

 private:
  base::Ref<ui::UiSceneSettingsBase> _sceneSettings;
  std::optional<std::vector<base::Ref<events::CommonTutorialSliderPage>>> _tutorialPages;
  base::Ref<events::CommonFinishPopupContent> _finishWinContent;
  base::Ref<events::CommonFinishPopupContent> _finishLoseContent;
  // Has an `IsDataValid` of its own, whose error becomes part of this object's error.
  base::Ref<EventPreparationFieldSettings> _fieldSettings;
  base::Ref<presentation::LocalizationTextFiles> _localizationTextFiles;
  base::Ref<ui::FeatureThemes> _themesProvider;
  base::Ref<presentation::SoundEngineSettingsScriptable> _soundEngineSettings;
  bool _needCustomActionSheet = false;
  bool _isNewAnimations = false;
};

}  // namespace tessaly::preparation_event
