/*
 * Holds the settings in memory and moves them to and from storage through a `Keeper`, all inside
 * one `SettingsStore`. The first access once there is a data folder loads the stored copies.
 * Changes then only set a dirty flag, and `Save`, or `SaveIfDue` in the background, hands the
 * keeper a JSON snapshot. A text that a reader could not use is marked, and the change that
 * replaces or removes it first copies it to a file of its own.
 */
#include "engine/device/player_settings.h"

#include <algorithm>
#include <mutex>
#include <set>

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
// The longer wait after a failed write keeps a lasting failure, such as a full disk, from being
// met four times a second.
constexpr double kRetryDelaySeconds = 5;

/// One file, replaced whole.
class SingleFile final : public Keeper {
 public:
  // No file means no copies, so a first run starts empty. A file that cannot be understood is
  // renamed before anything is written, or the next save would replace it. `IsChecked` stays
  // false, as this format carries no check of its text.
  StoredCopies Read() override {
    const base::Path path = Path();
    if (!base::FileExists(path)) return {};
    try {
      return {.Copies = {FromText(base::ReadTextFile(path))}};
    } catch (const base::Error& error) {
      RunLogged([&] { base::Rename(path, path.string() + ".damaged"); });
      Log::Warning("The stored settings were set aside: " + base::DescribeError(error));
      return {};
    }
  }

  void Write(std::string_view text) override { base::ReplaceFile(Path(), text); }

  void ReportSetAside(std::string_view key, std::string_view why, bool isReplaced) override {
    Log::Warning("The setting " + std::string(key) + " was set aside" + (isReplaced ? " for an older copy: " : ": ") +
                 std::string(why));
  }

 private:
  static base::Path Path() { return Device::DataFolder() / "settings.json"; }
};

// Locks are taken in the order `_saveMutex`, then `_mutex`. `Save` holds the first for the whole
// write but the second only while `Snapshot` builds the text, so other threads can use the
// settings while the keeper writes.
class SettingsStore {
 public:
  // The background task uses this object, so it must end before the members go.
  ~SettingsStore() { _backgroundSave.Wait(); }

  void UseKeeper(std::unique_ptr<Keeper> keeper) {
    // Takes both locks together without risk of deadlock against `Save`, and so never swaps the
    // keeper in the middle of a load or a write.
    const std::scoped_lock lock(_mutex, _saveMutex);
    // The new keeper is still used, but only for what follows: the entries already loaded are not
    // read again from it.
    if (_isLoaded) Log::Error("The settings were read before their keeper was chosen");
    _keeper = std::move(keeper);
  }

  std::optional<std::string> Find(std::string_view key) {
    const std::lock_guard lock(_mutex);
    const auto entry = Loaded().find(key);
    return entry == _entries.end() ? std::nullopt : std::optional(entry->second);
  }

  std::vector<std::string> EarlierTexts(std::string_view key) {
    const std::lock_guard lock(_mutex);
    // This also loads the settings, which fills `_earlierCopies`, so it has to come before the
    // loop. The lock is taken a second time here, which a recursive mutex allows.
    const std::optional<std::string> present = Find(key);
    std::vector<std::string> texts;
    for (const Entries& copy : _earlierCopies) {
      const auto entry = copy.find(key);
      // With "3" as the present text and "3", "2", "2", "1" in the earlier copies, the result is
      // "2", "1". When the key has no present text, no copy is skipped on that account.
      if (entry == copy.end() || entry->second == present || std::ranges::count(texts, entry->second) != 0) continue;
      texts.push_back(entry->second);
    }
    return texts;
  }

  bool MayHaveLost(std::string_view key) {
    const std::lock_guard lock(_mutex);
    // `Loaded` has to be evaluated first, because it sets `_isReadCopyChecked`.
    return !Loaded().contains(key) && !_isReadCopyChecked && !_removed.contains(key);
  }

  void Restore(std::string_view key, std::string_view why, std::string text) {
    const std::lock_guard lock(_mutex);
    Change(key, std::move(text));
    RunLogged([&] { _keeper->ReportSetAside(key, why, /*isReplaced=*/true); });
  }

  void SetAside(std::string_view key, std::string_view why, std::string replacement) {
    const std::lock_guard lock(_mutex);
    // The mark makes `Change` keep the old text apart and report it before the replacement goes
    // in.
    _unreadable.insert_or_assign(std::string(key), std::string(why));
    Change(key, std::move(replacement), /*isReplaced=*/true);
  }

  void MarkUnreadable(std::string_view key, std::string_view why) {
    const std::lock_guard lock(_mutex);
    // A key without an entry has no text to set aside later, so it gets no mark.
    if (Loaded().contains(key)) _unreadable.insert_or_assign(std::string(key), std::string(why));
  }

  void MarkRead(std::string_view key) {
    const std::lock_guard lock(_mutex);
    if (const auto mark = _unreadable.find(key); mark != _unreadable.end()) _unreadable.erase(mark);
  }

  /// Gives `key` that text, or removes it without one.
  void Change(std::string_view key, std::optional<std::string> text, bool isReplaced = false) {
    const std::lock_guard lock(_mutex);
    Entries& entries = Loaded();
    const auto entry = entries.find(key);
    // Setting the same text, or removing a key that is not there, ends here: nothing is set aside
    // and no save is caused.
    if (entry == entries.end() ? !text : entry->second == text) return;
    // Must run while the entry still holds its old text.
    if (entry != entries.end()) KeepIfUnreadable(*entry, isReplaced);
    if (!text) {
      // Remembered so that `MayHaveLost` can tell this removal from damage.
      _removed.emplace(key);
      entries.erase(entry);
    } else if (entry == entries.end()) {
      entries.emplace(std::string(key), std::move(*text));
    } else {
      entry->second = std::move(*text);
    }
    // Before anything is loaded there is no data folder to write to, so such a change lives in
    // memory only.
    if (_isLoaded) _isDirty = true;
  }

  void Clear() {
    const std::lock_guard lock(_mutex);
    Entries& entries = Loaded();
    if (entries.empty()) return;
    for (const auto& entry : entries) {
      KeepIfUnreadable(entry, /*isReplaced=*/false);
      _removed.insert(entry.first);
    }
    entries.clear();
    if (_isLoaded) _isDirty = true;
  }

  void Save() {
    const std::lock_guard oneWriter(_saveMutex);
    // Cleared before the snapshot: a change made during the write sets the flag again and is saved
    // next time. Clearing it afterwards would forget that change.
    if (!_isDirty.exchange(false)) return;
    try {
      _keeper->Write(Snapshot());
      _hasFailed = false;
    } catch (const base::IoError& error) {
      _isDirty = true;
      // Only the first of several failures in a row is logged; a successful write lets the next
      // one be logged again.
      if (!_hasFailed.exchange(true)) Log::Exception(error);
    }
  }

  void SaveIfDue() {
    if (!_isDirty || !_backgroundSave.IsDone()) return;
    // Counted from when the frame loop first sees the change, and not moved by later ones, so
    // steady changes cannot put off the save for ever. A change seen at 10.00 is due at 10.25, and
    // one at 10.20 joins the same write.
    if (!_dueTime) _dueTime = Time::Real() + (_hasFailed ? kRetryDelaySeconds : kSaveDelaySeconds);
    if (Time::Real() < *_dueTime) return;
    _dueTime.reset();
    _backgroundSave = base::RunTask([this] { Save(); });
  }

 private:
  // The caller must hold `_mutex`. Without a data folder it returns the entries in memory and
  // tries again at the next call.
  Entries& Loaded() {
    if (_isLoaded || !Device::HasDataFolder()) return _entries;
    // Set before reading, because the keeper may log, and a listener that reads a setting then
    // would start a second load.
    _isLoaded = true;
    StoredCopies stored = _keeper->Read();
    std::vector<Entries>& copies = stored.Copies;
    _isReadCopyChecked = stored.IsChecked;
    if (!copies.empty()) {
      // A stored text wins over one set before loading; other keys set earlier stay.
      for (auto& [key, text] : copies.front()) _entries.insert_or_assign(key, std::move(text));
      _earlierCopies.assign(std::make_move_iterator(copies.begin() + 1), std::make_move_iterator(copies.end()));
    }
    // Compares with `_entries`, so it has to follow the filling above.
    for (const Entries& damaged : stored.Damaged) KeepDifferences(damaged);
    // Written again, so that the next start reads a sound copy first and the damage is reported once.
    if (!stored.Damaged.empty()) _isDirty = true;
    return _entries;
  }

  /// Keeps apart each entry of a damaged copy that the copy read does not hold as it stands.
  void KeepDifferences(const Entries& damaged) {
    for (const auto& [key, text] : damaged) {
      const auto entry = _entries.find(key);
      if (entry == _entries.end() || entry->second != text) RunLogged([&] { KeepApart(key, text); });
    }
  }

  /// Sets the entry aside when a reader could not use it, and reports that.
  void KeepIfUnreadable(const Entries::value_type& entry, bool isReplaced) {
    const auto mark = _unreadable.find(entry.first);
    if (mark == _unreadable.end()) return;
    RunLogged([&] { KeepApart(entry.first, entry.second); });
    RunLogged([&] { _keeper->ReportSetAside(entry.first, mark->second, isReplaced); });
    // Comes last, since the report still uses the mark. Once it is gone, the new text is not set
    // aside at the next change.
    _unreadable.erase(mark);
  }

  /// Adds the text to those set aside before, which stay.
  static void KeepApart(std::string_view key, const std::string& text) {
    const base::Path file = Device::DataFolder() / "settings.set_aside.json";
    base::Value kept = base::Value::Map();
    // Each key has a list of texts: {"volume": ["abc"]} becomes {"volume": ["abc", "x9"]} when
    // "x9" is added. A file that does not parse, or is no map, is started afresh.
    if (base::FileExists(file)) kept = base::TryParseJson(base::ReadTextFile(file)).value_or(kept);
    if (!kept.IsMap()) kept = base::Value::Map();
    base::Value* texts = kept.Find(key);
    if (!texts || !texts->IsList()) texts = &kept.Set(key, base::Value::List());
    texts->AsList().emplace_back(text);
    base::ReplaceFile(file, base::ToJson(kept));
  }

  std::string Snapshot() {
    const std::lock_guard lock(_mutex);
    return ToText(_entries);
  }

  // Recursive, because whoever listens to the log may read a setting.
  std::recursive_mutex _mutex;
  std::mutex _saveMutex;
  std::unique_ptr<Keeper> _keeper = std::make_unique<SingleFile>();
  bool _isLoaded = false;
  bool _isReadCopyChecked = false;
  Entries _entries;
  /// As read at start, so that a key found damaged later in the run can still go back to them.
  std::vector<Entries> _earlierCopies;
  /// The keys removed in this run.
  std::set<std::string, std::less<>> _removed;
  /// The keys whose text a reader could not use, with why.
  Entries _unreadable;
  // Atomic because `SaveIfDue` reads both flags without a lock while a background save may change
  // them.
  std::atomic<bool> _isDirty = false;
  std::atomic<bool> _hasFailed = false;
  std::optional<double> _dueTime;
  base::Task<> _backgroundSave;
};

}  // namespace

void UseKeeper(std::unique_ptr<Keeper> keeper) {
  System<SettingsStore>().UseKeeper(std::move(keeper));
}

std::string ToText(const Entries& entries) {
  return base::ToJson(base::Value::Map(entries.begin(), entries.end()));
}

Entries FromText(std::string_view text) {
  Entries entries;
  const base::Value stored = base::ParseJson(text);
  for (const auto& [key, value] : stored.AsMap()) entries[key] = value.AsText();
  return entries;
}

std::optional<std::string> Find(std::string_view key) {
  return System<SettingsStore>().Find(key);
}

std::string Get(std::string_view key, std::string_view fallback) {
  // An empty stored text counts as present, so the fallback is not used for it.
  return Find(key).value_or(std::string(fallback));
}

bool Has(std::string_view key) {
  return Find(key).has_value();
}

void Set(std::string_view key, std::string value) {
  System<SettingsStore>().Change(key, std::move(value));
}

void Remove(std::string_view key) {
  System<SettingsStore>().Change(key, std::nullopt);
}

void Clear() {
  System<SettingsStore>().Clear();
}

std::vector<std::string> EarlierTexts(std::string_view key) {
  return System<SettingsStore>().EarlierTexts(key);
}

bool MayHaveLost(std::string_view key) {
  return System<SettingsStore>().MayHaveLost(key);
}

void Restore(std::string_view key, std::string_view why, std::string text) {
  System<SettingsStore>().Restore(key, why, std::move(text));
}

void SetAside(std::string_view key, std::string_view why, std::string replacement) {
  System<SettingsStore>().SetAside(key, why, std::move(replacement));
}

void MarkUnreadable(std::string_view key, std::string_view why) {
  System<SettingsStore>().MarkUnreadable(key, why);
}

void MarkRead(std::string_view key) {
  System<SettingsStore>().MarkRead(key);
}

void Save() {
  System<SettingsStore>().Save();
}

void SaveIfDue() {
  System<SettingsStore>().SaveIfDue();
}

}  // namespace tessaly::engine::PlayerSettings
