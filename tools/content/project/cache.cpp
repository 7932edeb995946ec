/*
 * Stores each result in a file named by the fingerprint of its inputs, and remembers the names
 * asked for, so that Prune can delete the rest.
 */
#include "content/project/cache.h"

#include "base/files.h"

namespace tessaly::content {

Cache::Cache(std::filesystem::path folder) : _folder(std::move(folder)) {
  std::filesystem::create_directories(_folder);
}

std::string Cache::Get(std::string_view inputs, const std::function<std::string()>& make) {
  const std::string key = Fingerprint(inputs);
  const std::filesystem::path file = _folder / key;
  std::unique_lock lock(_mutex);
  _used.insert(key);
  if (std::filesystem::exists(file)) return base::ReadTextFile(file);

  // Unlocked, so that slow work runs side by side; two threads that miss the same key may both
  // make it.
  lock.unlock();
  std::string result = make();
  lock.lock();
  base::ReplaceFile(file, base::AsBytes(result));
  return result;
}

// Belongs after the last Get, or results still to be asked for are deleted.
void Cache::Prune() {
  for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
    if (!_used.contains(entry.path().filename())) std::filesystem::remove(entry);
  }
}

std::string Fingerprint(std::string_view contents) {
  return std::to_string(std::hash<std::string_view>()(contents)) + "-" + std::to_string(contents.size());
}

}  // namespace tessaly::content
