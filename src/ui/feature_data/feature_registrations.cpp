/*
 * Keeps one entry per key of what was registered with the texts, windows, themes and sounds, and
 * undoes it by kind. Each Add method removes the same kind under its key, registers the new thing
 * and then records it, so an entry names only what was really registered. Removals, the
 * destructor's included, end in Release, which clears a field as it undoes it, so a second removal
 * finds nothing to do.
 */
#include "ui/feature_data/feature_registrations.h"

#include "presentation/localization/localization_controller.h"
#include "presentation/localization/providers/additional_text_file_provider.h"
#include "presentation/sound/playback_controller.h"
#include "presentation/sound/sound_engine_settings.h"
#include "presentation/themes/theme_manager.h"
#include "ui/catalogs/ui_scene_settings_base.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::ui {
namespace {

bool Includes(FeatureData kinds, FeatureData kind) {
  // Texts | Sounds is 1 | 8 = 9: 9 & 8 is 8, so Sounds is included, while 9 & 2 is 0, so Templates
  // is not.
  return (unsigned(kinds) & unsigned(kind)) != 0;
}

}  // namespace

std::string WithMarker(std::string_view id, std::string_view marker) {
  std::string result(id);
  // "click" with "_7_2" gives "click_7_2", and that id passed in again comes back unchanged.
  if (!id.ends_with(marker)) result += marker;
  return result;
}

FeatureRegistrations::FeatureRegistrations(std::shared_ptr<presentation::LocalizationControllerBase> localization,
                                           base::Ref<IWindowsManager> windows)
    : _localization(std::move(localization)), _windows(std::move(windows)) {}

FeatureRegistrations::~FeatureRegistrations() {
  RemoveAll();
}

bool FeatureRegistrations::AddTexts(const FeatureDataKey& key, std::string providerType, std::string name,
                                    const presentation::ILocalizationFiles& files, int priority) {
  if (!_localization) return false;
  // The earlier provider goes first, since it may hold the very name that the new one needs. If
  // the new one is refused all the same, the key is left without texts.
  Remove(key, FeatureData::Texts);
  const auto provider = std::make_shared<presentation::AdditionalLocalizationTextFileProvider>(
      std::move(providerType), std::move(name), files, priority);
  provider->Initialize(_localization->GetActual());
  // Recorded only once accepted: Release removes by name, so an entry for a refused provider could
  // take out the one that holds the name.
  if (!_localization->TryAddAdditionalProvider(provider)) return false;
  _entries[key].texts = provider;
  return true;
}

bool FeatureRegistrations::AddTemplates(const FeatureDataKey& key, const base::Ref<UiSceneSettingsBase>& settings) {
  // Checked before Remove, so that a call without settings leaves the earlier templates
  // registered.
  if (!_windows || !settings) return false;
  Remove(key, FeatureData::Templates);
  _windows->AddUiSceneSettings(settings);
  _entries[key].templates = settings;
  return true;
}

bool FeatureRegistrations::AddThemes(const FeatureDataKey& key,
                                     const base::Ref<presentation::IThemeProvider>& provider) {
  if (!provider) return false;
  Remove(key, FeatureData::Themes);
  presentation::ThemeManager::RegisterThemeProvider(provider);
  // Without a current theme the provider is told nothing yet; a FeatureThemes gives no colours
  // until its first ThemeChanged.
  if (const auto theme = presentation::ThemeManager::ThemeName()) provider->ThemeChanged(*theme);
  _entries[key].themes = provider;
  return true;
}

void FeatureRegistrations::AddSounds(const FeatureDataKey& key, presentation::ISoundEngineSettings& settings,
                                     std::string_view marker) {
  Remove(key, FeatureData::Sounds);
  // A package's sounds are one shared asset, changed in place, which a later opening registers again.
  for (presentation::SoundModel& sound : settings.SoundsModels()) sound.Id = WithMarker(sound.Id, marker);
  presentation::PlaybackController::AddSettings(settings);
  // Only the address is kept, so `settings` must live until Release passes it to RemoveSettings.
  _entries[key].sounds = &settings;
}

bool FeatureRegistrations::Has(const FeatureDataKey& key, FeatureData kind) const {
  const auto found = _entries.find(key);
  if (found == _entries.end()) return false;
  const Entry& entry = found->second;
  switch (kind) {
    case FeatureData::Texts:
      return entry.texts != nullptr;
    case FeatureData::Templates:
      return bool(entry.templates);
    case FeatureData::Themes:
      return bool(entry.themes);
    case FeatureData::Sounds:
      return entry.sounds != nullptr;
    case FeatureData::All:
      // Asks whether anything at all is registered, not whether every kind is.
      return !entry.IsEmpty();
  }
  // A mix such as Texts | Themes, which is 5, matches no case and ends here.
  return false;
}

void FeatureRegistrations::Remove(const FeatureDataKey& key, FeatureData kinds) {
  const auto found = _entries.find(key);
  if (found == _entries.end()) return;
  Release(found->second, kinds);
  // An entry may vanish here, which is why the Add methods look the key up anew after Remove.
  if (found->second.IsEmpty()) _entries.erase(found);
}

void FeatureRegistrations::RemoveOwner(std::string_view owner) {
  for (auto entry = _entries.begin(); entry != _entries.end();) {
    if (entry->first.owner != owner) {
      ++entry;
      continue;
    }
    Release(entry->second, FeatureData::All);
    entry = _entries.erase(entry);
  }
}

void FeatureRegistrations::RemoveAll() {
  for (auto& [key, entry] : _entries) Release(entry, FeatureData::All);
  _entries.clear();
}

base::Action FeatureRegistrations::RemoveLater(FeatureDataKey key, FeatureData kinds) {
  // The callback has its own copy of the key and looks it up when called, so it removes what is
  // registered by then.
  return base::Guard(this, [this, key = std::move(key), kinds] { Remove(key, kinds); });
}

void FeatureRegistrations::Release(Entry& entry, FeatureData kinds) {
  if (Includes(kinds, FeatureData::Texts) && entry.texts) {
    // `_localization` needs no check: AddTexts records texts only when there is a controller.
    _localization->TryRemoveProvider(entry.texts->ProviderName(), entry.texts->InternalName());
    entry.texts = nullptr;
  }
  if (Includes(kinds, FeatureData::Templates) && entry.templates) {
    if (_windows) _windows->RemoveSceneSettings(entry.templates);
    entry.templates = nullptr;
  }
  if (Includes(kinds, FeatureData::Themes) && entry.themes) {
    presentation::ThemeManager::UnregisterThemeProvider(entry.themes);
    entry.themes = nullptr;
  }
  if (Includes(kinds, FeatureData::Sounds) && entry.sounds) {
    presentation::PlaybackController::RemoveSettings(*std::exchange(entry.sounds, nullptr));
  }
}

}  // namespace tessaly::ui
