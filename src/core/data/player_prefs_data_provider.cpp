#include "core/data/player_prefs_data_provider.h"

#include "engine/device/player_settings.h"

namespace tessaly::core {

PlayerPrefsDataProvider::PlayerPrefsDataProvider(std::shared_ptr<IJsonProvider> jsonProvider)
    : _jsonProvider(std::move(jsonProvider)) {
  if (!_jsonProvider) throw base::ArgumentError("A data provider needs a JSON provider");
}

void PlayerPrefsDataProvider::Store(std::string_view key, const DataSlot& value) {
  engine::PlayerSettings::Set(key, value.ToText(*_jsonProvider));
}

void PlayerPrefsDataProvider::Load(std::string_view key, DataSlot& value) {
  const std::string text = engine::PlayerSettings::Get(key);
  if (!text.empty()) value.FromText(text, *_jsonProvider);
}

void PlayerPrefsDataProvider::Delete(std::string_view key) {
  engine::PlayerSettings::Remove(key);
}

void PlayerPrefsDataProvider::DeleteAll() {
  engine::PlayerSettings::Clear();
}

bool PlayerPrefsDataProvider::HasKey(std::string_view key) const {
  return engine::PlayerSettings::Has(key);
}

void PlayerPrefsDataProvider::ForceSave() {
  engine::PlayerSettings::Save();
}

}  // namespace tessaly::core
