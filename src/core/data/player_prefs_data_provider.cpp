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
  if (text.empty()) return;
  try {
    value.FromText(text, *_jsonProvider);
    engine::PlayerSettings::MarkRead(key);
  } catch (const base::Error& error) {
    // A damaged entry is never simply written over: the latest older copy that reads takes its place, or it is kept
    // apart when something replaces it.
    const std::string why = base::DescribeError(error);
    for (std::string& earlier : engine::PlayerSettings::EarlierTexts(key)) {
      if (earlier.empty() || !TryLoad(earlier, value)) continue;
      engine::PlayerSettings::SetAside(key, why, std::move(earlier));
      return;
    }
    engine::PlayerSettings::MarkUnreadable(key, why);
    throw;
  }
}

void PlayerPrefsDataProvider::LoadKept(std::string_view key, DataSlot& value) {
  if (!engine::PlayerSettings::MayHaveLost(key)) return Load(key, value);
  for (std::string& earlier : engine::PlayerSettings::EarlierTexts(key)) {
    if (earlier.empty() || !TryLoad(earlier, value)) continue;
    engine::PlayerSettings::Restore(key, "missing from the latest copy", std::move(earlier));
    return;
  }
}

bool PlayerPrefsDataProvider::TryLoad(std::string_view text, DataSlot& value) const {
  try {
    value.FromText(text, *_jsonProvider);
    return true;
  } catch (const base::Error&) {
    return false;
  }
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
