/*
 * Stores each record under its own key and keeps an in-memory list of those keys, loaded in the
 * constructor and written back whenever it changes. Writing lists a key once, and deleting removes
 * both the record and its entry. The bulk calls walk the list, so a record whose key is not listed
 * can still be read by type and id, but GetAll does not return it and DeleteAll does not remove
 * it.
 */
#include "shell/features/live_ops/live_ops_progress_collection.h"

#include <algorithm>

#include "base/errors.h"
#include "core/data/data_provider.h"

namespace tessaly::shell {

void LiveOpsDataIds::Describe(base::Fields& fields) {
  fields.Written("ids", ids);
}

LiveOpsProgressCollection::LiveOpsProgressCollection(std::shared_ptr<core::IDataProvider> dataProvider)
    : _dataProvider(std::move(dataProvider)) {
  try {
    _liveOpsIds = _dataProvider->GetKeptValue<LiveOpsDataIds>(_liveOpsDataIdsKey);
  } catch (const base::Error&) {
    // The records stay under their keys; only the list of them is forgotten.
    _liveOpsIds = {};
  }
}

std::string LiveOpsProgressCollection::KeyOf(std::string_view typeName, std::string_view id) {
  // Type "Foo" with id "7" gives "FooLiveOpsProgress_7".
  return std::string(typeName) + std::string(_liveOpsProgressKey) + std::string(id);
}

void LiveOpsProgressCollection::SaveIds() {
  _dataProvider->SetValue(_liveOpsDataIdsKey, _liveOpsIds);
}

void LiveOpsProgressCollection::GetValue(std::string_view typeName, std::string_view id, core::DataSlot& value) {
  const std::string key = KeyOf(typeName, id);
  // A listed record is removed only with its place in the list.
  if (std::ranges::find(_liveOpsIds.ids, key) != _liveOpsIds.ids.end()) return _dataProvider->ReadKeptInto(key, value);
  _dataProvider->ReadInto(key, value);
}

void LiveOpsProgressCollection::SetValue(std::string_view typeName, std::string_view id, const base::Value& value) {
  const std::string key = KeyOf(typeName, id);
  _dataProvider->SetValue(key, value);
  // Rewriting a listed record keeps its place in the order and saves no list; only a first write
  // does.
  if (std::ranges::find(_liveOpsIds.ids, key) != _liveOpsIds.ids.end()) return;
  _liveOpsIds.ids.push_back(key);
  SaveIds();
}

bool LiveOpsProgressCollection::DeleteValue(std::string_view typeName, std::string_view id) {
  const std::string key = KeyOf(typeName, id);
  const auto listed = std::ranges::find(_liveOpsIds.ids, key);
  // An unlisted key gives false even when the store holds a value under it, and that value stays.
  if (listed == _liveOpsIds.ids.end()) return false;
  _dataProvider->Delete(key);
  _liveOpsIds.ids.erase(listed);
  SaveIds();
  return true;
}

std::vector<base::Value> LiveOpsProgressCollection::GetAll() {
  std::vector<base::Value> all;
  for (const std::string& key : _liveOpsIds.ids) {
    // A listed key without a stored value is skipped, so the result can be shorter than Keys().
    if (_dataProvider->HasKey(key)) all.push_back(_dataProvider->GetValue<base::Value>(key));
  }
  return all;
}

bool LiveOpsProgressCollection::DeleteAll() {
  if (_liveOpsIds.ids.empty()) return false;
  for (const std::string& key : _liveOpsIds.ids) _dataProvider->Delete(key);
  _liveOpsIds.ids.clear();
  SaveIds();
  return true;
}

}  // namespace tessaly::shell
