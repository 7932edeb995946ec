#include "engine/device/player_settings.h"

#include <map>
#include <mutex>

#include "base/files.h"
#include "base/json.h"
#include "base/tasks.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace tessaly::engine::PlayerSettings {
namespace {

// Long enough for a burst of changes to become one write.
constexpr double kSaveDelaySeconds = 0.25;
constexpr double kRetryDelaySeconds = 5;

using Entries = std::map<std::string, std::string, std::less<>>;

class SettingsStore {
 public:
  ~SettingsStore() { _backgroundSave.Wait(); }

  std::optional<std::string> Find(std::string_view key) {
    const std::lock_guard lock(_mutex);
    const auto entry = Loaded().find(key);
    return entry == _entries.end() ? std::nullopt : std::optional(entry->second);
  }

  /// `change` says whether it changed anything.
  template <class Change>
  void Edit(Change change) {
    const std::lock_guard lock(_mutex);
    if (change(Loaded()) && !_path.empty()) _isDirty = true;
  }

  void Save() {
    const std::lock_guard oneWriter(_saveMutex);
    if (!_isDirty.exchange(false)) return;
    try {
      base::ReplaceFile(_path, Snapshot());
      _hasFailed = false;
    } catch (const base::IoError& error) {
      _isDirty = true;
      if (!_hasFailed.exchange(true)) Log::Exception(error);
    }
  }

  void SaveIfDue() {
    if (!_isDirty || !_backgroundSave.IsDone()) return;
    if (!_dueTime) _dueTime = Time::Real() + (_hasFailed ? kRetryDelaySeconds : kSaveDelaySeconds);
    if (Time::Real() < *_dueTime) return;
    _dueTime.reset();
    _backgroundSave = base::RunTask([this] { Save(); });
  }

 private:
  Entries& Loaded() {
    if (!_path.empty() || !Device::HasDataFolder()) return _entries;
    _path = Device::DataFolder() / "settings.json";
    if (!base::FileExists(_path)) return _entries;
    try {
      const base::Value stored = base::ParseJson(base::ReadTextFile(_path));
      for (const auto& [key, value] : stored.AsMap()) _entries[key] = value.AsText();
    } catch (const base::Error& error) {
      RunLogged([this] { base::Rename(_path, _path.string() + ".damaged"); });
      Log::Warning("The stored settings were set aside: " + base::DescribeError(error));
    }
    return _entries;
  }

  std::string Snapshot() {
    const std::lock_guard lock(_mutex);
    return base::ToJson(base::Value::Map(_entries.begin(), _entries.end()));
  }

  // Recursive, because whoever listens to the log may read a setting.
  std::recursive_mutex _mutex;
  std::mutex _saveMutex;
  base::Path _path;
  Entries _entries;
  std::atomic<bool> _isDirty = false;
  std::atomic<bool> _hasFailed = false;
  std::optional<double> _dueTime;
  base::Task<> _backgroundSave;
};

}  // namespace

std::optional<std::string> Find(std::string_view key) {
  return System<SettingsStore>().Find(key);
}

std::string Get(std::string_view key, std::string_view fallback) {
  return Find(key).value_or(std::string(fallback));
}

bool Has(std::string_view key) {
  return Find(key).has_value();
}

void Set(std::string_view key, std::string value) {
  System<SettingsStore>().Edit([&](Entries& entries) {
    const auto [entry, isNew] = entries.try_emplace(std::string(key));
    return std::exchange(entry->second, value) != value || isNew;
  });
}

void Remove(std::string_view key) {
  System<SettingsStore>().Edit([&](Entries& entries) { return entries.erase(std::string(key)) > 0; });
}

void Clear() {
  System<SettingsStore>().Edit([](Entries& entries) { return !std::exchange(entries, {}).empty(); });
}

void Save() {
  System<SettingsStore>().Save();
}

void SaveIfDue() {
  System<SettingsStore>().SaveIfDue();
}

}  // namespace tessaly::engine::PlayerSettings
