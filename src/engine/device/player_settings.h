#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A small map of texts that lasts from run to run. Any thread may read and change it. The engine saves it soon after
/// a change, on focus loss, on pause and at quit, as one JSON object, through its `Keeper`.
namespace tessaly::engine::PlayerSettings {

using Entries = std::map<std::string, std::string, std::less<>>;

/// What a keeper found stored.
struct StoredCopies {
  /// Every copy that can be understood, the latest first; none when nothing is stored.
  std::vector<Entries> Copies;
  /// The entries of later copies that failed their check, the latest first; none of a copy that did not read. Those
  /// that differ from the copy read are set aside, and the settings are written again soon, so that the damage is
  /// found once.
  std::vector<Entries> Damaged;
  /// Whether the copy read carries a check of its text, so that an entry that it lacks was removed on purpose.
  bool IsChecked = false;
};

/// Where the settings last between runs. Without one of its own, the engine keeps them in `settings.json` in the data
/// folder, replaced whole at each save, and sets aside a file that it cannot understand as `settings.json.damaged`.
class Keeper {
 public:
  virtual ~Keeper() = default;
  virtual StoredCopies Read() = 0;
  /// Stores `text` as the latest copy. A failure raises `base::IoError`.
  virtual void Write(std::string_view text) = 0;
  /// Tells that the text of `key` could not be used and was set aside; `isReplaced` when an older copy's text took its
  /// place.
  virtual void ReportSetAside(std::string_view key, std::string_view why, bool isReplaced) = 0;
};

/// For a program's start, before anything reads a setting: the settings are kept by `keeper` from now on.
void UseKeeper(std::unique_ptr<Keeper> keeper);

/// A stored copy's text, and back. `FromText` raises `base::Error` for a text that is no object of texts.
std::string ToText(const Entries& entries);
Entries FromText(std::string_view text);

std::optional<std::string> Find(std::string_view key);
std::string Get(std::string_view key, std::string_view fallback = {});
bool Has(std::string_view key);
void Set(std::string_view key, std::string value);
void Remove(std::string_view key);
void Clear();

/// The texts that `key` held in the copies before the one that was read at start, the latest first, each once and
/// none the same as its present text.
std::vector<std::string> EarlierTexts(std::string_view key);

/// Whether `key`, which no entry holds, may have been lost to damage rather than removed: the copy read at start
/// carries no check of its text, and nothing in this run has removed it.
bool MayHaveLost(std::string_view key);

/// For an entry missing from an unchecked copy, which its owner never removes: puts back `text`, the entry of an
/// older copy, and has the keeper report it.
void Restore(std::string_view key, std::string_view why, std::string text);

/// For a reader that cannot use the present text of `key`, when an older text can take its place: keeps the present
/// one in `settings.set_aside.json` beside the settings, has the keeper report it, and puts `replacement` in its place.
void SetAside(std::string_view key, std::string_view why, std::string replacement);

/// For a reader that cannot use the present text of `key`, when nothing can take its place: the text stays, but
/// whatever replaces or removes it in this run sets it aside first, unless a reader has used it since (`MarkRead`).
void MarkUnreadable(std::string_view key, std::string_view why);
void MarkRead(std::string_view key);

/// Writes any changes before it returns. A failure is logged, and the changes are tried again later.
void Save();

/// For the frame loop: writes changes in the background once they have waited a moment.
void SaveIfDue();

}  // namespace tessaly::engine::PlayerSettings
