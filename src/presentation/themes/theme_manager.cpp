#include "presentation/themes/theme_manager.h"

#include "core/data/data_provider.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "presentation/themes/themes_catalog.h"

namespace tessaly::presentation {
namespace {

struct SharedThemeState {
  std::shared_ptr<ThemeManager> instance;
  std::vector<base::Ref<IThemeProvider>> providers;
  base::Event<> changed;
};

SharedThemeState& Shared() {
  return engine::System<SharedThemeState>();
}

template <class T>
std::optional<T> Lookup(ThemeLookup<T> lookup, std::string_view key) {
  const SharedThemeState& shared = Shared();
  if (!shared.instance) return std::nullopt;
  if (auto value = (shared.instance.get()->*lookup)(key)) return value;
  return AskInOrder(shared.providers, lookup, key);
}

}  // namespace

void ThemeManagerData::Describe(base::Fields& fields) {
  fields.Optional("ThemeName", ThemeName);
  fields.Optional("CurrentTheme", CurrentTheme);
  fields.Optional("IsLocked", IsLocked);
}

void ThemeManager::Init(std::shared_ptr<core::IDataProvider> dataProvider, base::Ref<ThemesCatalog> catalog) {
  _dataProvider = std::move(dataProvider);
  _data = LoadData();
  _catalog = std::move(catalog);
  Shared().instance = std::static_pointer_cast<ThemeManager>(shared_from_this());
}

void ThemeManager::SetTheme(int index) {
  if (index == _data.CurrentTheme) return;
  _data.CurrentTheme = index;
  Save();

  if (const auto name = CurrentName()) {
    for (const auto& provider : std::vector(Shared().providers)) {
      if (provider) provider->ThemeChanged(*name);
    }
  }
  InvokeThemeChange();
}

std::optional<engine::Color> ThemeManager::GetColor(std::string_view key) const {
  return _catalog ? _catalog->GetColor(Theme(), key) : std::nullopt;
}

std::optional<ThemeSprite> ThemeManager::GetSpriteExtended(std::string_view key) const {
  return _catalog ? _catalog->GetSpriteExtended(Theme(), key) : std::nullopt;
}

std::optional<bool> ThemeManager::GetState(std::string_view key) const {
  return _catalog ? _catalog->GetState(Theme(), key) : std::nullopt;
}

base::Event<>& ThemeManager::OnThemeChanged() {
  return Shared().changed;
}

int ThemeManager::ThemeStatic() {
  return Shared().instance ? Shared().instance->Theme() : -1;
}

int ThemeManager::ThemeCount() {
  return Shared().instance ? static_cast<int>(Shared().instance->_catalog->Themes.size()) : -1;
}

void ThemeManager::SetThemeStatic(int index) {
  if (const auto instance = Shared().instance) instance->SetTheme(index);
}

std::optional<std::string> ThemeManager::ThemeName() {
  return Shared().instance ? Shared().instance->CurrentName() : std::nullopt;
}

std::optional<engine::Color> ThemeManager::GetColorStatic(std::string_view key) {
  return Lookup(&IThemeSource::GetColor, key);
}

std::optional<ThemeSprite> ThemeManager::GetSpriteExtendedStatic(std::string_view key) {
  return Lookup(&IThemeSource::GetSpriteExtended, key);
}

std::optional<bool> ThemeManager::GetStateStatic(std::string_view key) {
  return Lookup(&IThemeSource::GetState, key);
}

base::Ref<engine::Sprite> ThemeManager::GetSpriteStatic(std::string_view key) {
  return GetSpriteExtendedStatic(key).value_or(ThemeSprite{}).sprite;
}

void ThemeManager::RegisterThemeProvider(const base::Ref<IThemeProvider>& provider) {
  auto& providers = Shared().providers;
  if (provider && std::find(providers.begin(), providers.end(), provider) == providers.end()) {
    providers.push_back(provider);
  }
}

void ThemeManager::UnregisterThemeProvider(const base::Ref<IThemeProvider>& provider) {
  std::erase(Shared().providers, provider);
}

void ThemeManager::InvokeThemeChange() {
  OnThemeChanged().Raise();
}

ThemeManagerData ThemeManager::LoadData() {
  try {
    return _dataProvider->GetValue<ThemeManagerData>(kDataKey);
  } catch (const base::FormatError& error) {
    engine::Log::Warning("[ThemeManager] The stored theme cannot be read. " + base::DescribeError(error));
    return {};
  }
}

void ThemeManager::Save() {
  _dataProvider->SetValue(kDataKey, _data);
}

std::optional<std::string> ThemeManager::CurrentName() const {
  const ThemeSettings* theme = _catalog ? _catalog->ThemeAt(Theme()) : nullptr;
  return theme ? std::optional(theme->ThemeName) : std::nullopt;
}

}  // namespace tessaly::presentation
