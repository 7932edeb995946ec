/*
 * Keeps the same shared providers in two indexes: by type in the order of registration, and in one
 * flat list by falling priority. Adding and removing must update both, because a lookup by type
 * reads the first and a lookup over all reads the second. Either lookup stops at the first
 * provider that reports a value.
 */
#include "presentation/localization/additional_providers_manager.h"

#include <algorithm>

namespace tessaly::presentation {
namespace {

/// The provider that answered, or null.
const IAdditionalLocalizationProvider* AskInOrder(const std::vector<AdditionalProvidersManager::Provider>& providers,
                                                  std::string_view key, std::string& value) {
  // Drops what the caller's string held before, so that it cannot pass for an answer.
  value.clear();
  const auto answer =
      std::ranges::find_if(providers, [&](const auto& provider) { return provider->TryGetValue(key, value); });
  return answer == providers.end() ? nullptr : answer->get();
}

}  // namespace

bool AdditionalProvidersManager::AddProvider(const Provider& provider) {
  if (!provider) return false;
  const std::string type = provider->ProviderName();
  const std::string name = provider->InternalName();
  if (type.empty() || name.empty() || HasProvider(type, name)) return false;
  _additionalProviders[type].push_back(provider);
  _providers.push_back(provider);
  // Stable, so equal priorities keep their order of registration: A, B and C added with 5, 10 and
  // 5 are asked as B, A, C.
  std::ranges::stable_sort(_providers, std::greater(), &IAdditionalLocalizationProvider::ProviderPriority);
  return true;
}

bool AdditionalProvidersManager::TryRemoveProvider(std::string_view type) {
  const auto entry = _additionalProviders.find(type);
  if (entry == _additionalProviders.end()) return false;
  // Must come before the entry is erased, which destroys the list walked here.
  for (const Provider& provider : entry->second) std::erase(_providers, provider);
  _additionalProviders.erase(entry);
  return true;
}

bool AdditionalProvidersManager::TryRemoveProvider(std::string_view type, std::string_view name) {
  // A copy of the pointer, not a reference into a list, since the erasures below shift the
  // elements they compare with it.
  const Provider provider = Find(type, name);
  if (!provider) return false;
  std::erase(_providers, provider);
  std::erase(_additionalProviders.find(type)->second, provider);
  return true;
}

bool AdditionalProvidersManager::TryGetValueByKey(std::string_view key, std::string& value) const {
  return AskInOrder(_providers, key, value) != nullptr;
}

std::optional<std::string> AdditionalProvidersManager::TryGetOutsideValueByKey(std::string_view key) const {
  std::string value;
  const IAdditionalLocalizationProvider* answer = AskInOrder(_providers, key, value);
  // The first answer decides: one from the application hides an outside provider of lower
  // priority.
  if (!answer || !answer->TextsComeFromOutside()) return std::nullopt;
  return value;
}

bool AdditionalProvidersManager::TryGetValueByKey(std::string_view key, std::string_view type,
                                                  std::string& value) const {
  // Needed here too, since an unknown type returns before `AskInOrder` can clear the text.
  value.clear();
  const auto entry = _additionalProviders.find(type);
  return entry != _additionalProviders.end() && AskInOrder(entry->second, key, value) != nullptr;
}

void AdditionalProvidersManager::SetLanguageCode(std::string_view code) {
  for (const Provider& provider : _providers) provider->SetLanguageCode(code);
}

AdditionalProvidersManager::Provider AdditionalProvidersManager::Find(std::string_view type,
                                                                      std::string_view name) const {
  const auto entry = _additionalProviders.find(type);
  if (entry == _additionalProviders.end()) return nullptr;
  const auto found = std::ranges::find(entry->second, name, &IAdditionalLocalizationProvider::InternalName);
  return found != entry->second.end() ? *found : nullptr;
}

}  // namespace tessaly::presentation
