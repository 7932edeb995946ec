#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/guard.h"

namespace tessaly::presentation {
class ILocalizationFiles;
class IAdditionalLocalizationProvider;
class IThemeProvider;
class ISoundEngineSettings;
class LocalizationControllerBase;
}  // namespace tessaly::presentation

namespace tessaly::ui {

class IWindowsManager;
class UiSceneSettingsBase;

/// Whose registrations these are: a feature or one of its events, and the package or part that brought them.
struct FeatureDataKey {
  std::string owner;
  std::string source;

  auto operator<=>(const FeatureDataKey&) const = default;
};

/// The kinds of things a feature's bundle registers, as bits.
enum class FeatureData : unsigned { Texts = 1, Templates = 2, Themes = 4, Sounds = 8, All = 15 };
constexpr FeatureData operator|(FeatureData a, FeatureData b) {
  return FeatureData(unsigned(a) | unsigned(b));
}

/// `id` with `marker` appended, unless it already ends with it: a source registered a second time keeps its ids.
std::string WithMarker(std::string_view id, std::string_view marker);

/// The one ledger of what features have registered with the application's texts, windows, themes and sounds, by
/// (owner, source), so that all of it can be removed again: when a window closes or unloads, when a feature unloads
/// its data, or at once when the window it was registered for did not open. Each key holds at most one registration of
/// each kind, and registering a kind again replaces the earlier one. Removing what was never registered is harmless.
/// The things registered must outlive their registration. Main thread only.
///
///     const FeatureDataKey key{"um_events_101_7", "2"};
///     registrations->AddTexts(key, "um_events_101_7", "2", data->Localization(), 0);
///     registrations->AddSounds(key, *data->Sounds(), "_7_2");
///     registrations->AddTemplates(key, data->SceneSettings());
///     const auto window = registrations->KeepIfOpened(key, FeatureData::All, windows->Open<EventScreen>(settings,
///     false));
class FeatureRegistrations final : public base::Object {
 public:
  /// Without a windows manager, templates are not registered.
  FeatureRegistrations(std::shared_ptr<presentation::LocalizationControllerBase> localization,
                       base::Ref<IWindowsManager> windows);
  ~FeatureRegistrations() override;

  /// Makes a text provider of `providerType` and `name` over `files`, on the current language, and adds it. False,
  /// with nothing registered, when the controller refuses it: without any language file, or with its name taken.
  bool AddTexts(const FeatureDataKey& key, std::string providerType, std::string name,
                const presentation::ILocalizationFiles& files, int priority);
  /// False without a windows manager or settings.
  bool AddTemplates(const FeatureDataKey& key, const base::Ref<UiSceneSettingsBase>& settings);
  /// Asked after the application's own themes. It is told the current theme at once.
  bool AddThemes(const FeatureDataKey& key, const base::Ref<presentation::IThemeProvider>& provider);
  /// Appends `marker` to the id of every sound of `settings`, once (see `WithMarker`), and adds them.
  void AddSounds(const FeatureDataKey& key, presentation::ISoundEngineSettings& settings, std::string_view marker);

  bool Has(const FeatureDataKey& key, FeatureData kind) const;
  void Remove(const FeatureDataKey& key, FeatureData kinds = FeatureData::All);
  /// Every source of the owner.
  void RemoveOwner(std::string_view owner);
  void RemoveAll();

  /// The removal as a callback, for a window's closing or unload step. It does nothing once the ledger is gone.
  base::Action RemoveLater(FeatureDataKey key, FeatureData kinds = FeatureData::All);
  /// The window as it is, after removing what was registered for it when it is empty (did not open).
  template <class Window>
  base::Ref<Window> KeepIfOpened(const FeatureDataKey& key, FeatureData kinds, base::Ref<Window> window) {
    if (!window) Remove(key, kinds);
    return window;
  }

 private:
  struct Entry {
    std::shared_ptr<presentation::IAdditionalLocalizationProvider> texts;
    base::Ref<UiSceneSettingsBase> templates;
    base::Ref<presentation::IThemeProvider> themes;
    presentation::ISoundEngineSettings* sounds = nullptr;

    bool IsEmpty() const { return !texts && !templates && !themes && !sounds; }
  };

  void Release(Entry& entry, FeatureData kinds);

  std::shared_ptr<presentation::LocalizationControllerBase> _localization;
  base::Ref<IWindowsManager> _windows;
  std::map<FeatureDataKey, Entry, std::less<>> _entries;
};

}  // namespace tessaly::ui
