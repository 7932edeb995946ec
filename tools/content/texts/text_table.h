#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/value.h"
#include "presentation/localization/files/localization_data.h"

namespace tessaly::content {

/// Texts by key, each in the same languages and with the same placeholders.
class TextTable {
 public:
  /// The first language is the default one.
  explicit TextTable(std::vector<std::string> languages) : _languages(std::move(languages)) {}

  /// `entry` maps each language to its text. Throws `base::ValueError` for a faulty entry or a key that is taken.
  /// `place` is where it stands, for the message about a later use of its key.
  void Add(const std::string& key, const base::Value& entry, std::string place);

  const std::vector<std::string>& Languages() const { return _languages; }
  bool IsEmpty() const { return _entries.empty(); }
  /// In the order of the keys.
  presentation::LocalizationData DataOf(const std::string& language) const;

 private:
  struct Entry {
    base::Value texts;
    std::string place;
  };

  std::vector<std::string> _languages;
  std::map<std::string, Entry> _entries;
};

}  // namespace tessaly::content
