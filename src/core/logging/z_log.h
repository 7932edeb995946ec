#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/ordered_map.h"

namespace tessaly::core {

struct LogPair {
  std::string Key;
  bool Value = false;

  bool operator==(const LogPair&) const = default;
};

/// The log tags and their switches, which are held in memory only.
class ZLog {
 public:
  /// Whether lines with this tag are written. Tagged logging is off in this build, whatever the switches say.
  static bool IsLog(std::string_view /*tag*/) { return false; }

  static ZLog& GetCurrent();
  static ZLog GetSavedLog() { return {}; }
  static void SetLog(std::string_view tag, bool isEnable) { GetCurrent().SetLogEnabled(tag, isEnable); }
  static void Save() { Save(GetCurrent()); }
  /// Copies the switches of `settings` into its `Serialized` list.
  static void Save(ZLog& settings);
  /// Fills `tags` with every declared tag, sorted and each once.
  static void UpdateLogTags(std::vector<std::string>& tags);

  void SetLogEnabled(std::string_view tag, bool isEnabled);
  bool IsLogEnabled(std::string_view tag) const;
  const std::vector<LogPair>& Serialized() const { return _serialized; }

 private:
  std::vector<LogPair> _serialized;
  base::OrderedMap<std::string, bool> _logs;
};

/// Declares tags. Define one as a constant in the source file of the module that uses them.
struct ZLogAttribute {
  ZLogAttribute(std::initializer_list<std::string_view> tags);
};

/// Declares the member names of `E` as tags.
template <base::NamedEnum E>
struct ZLogsEnumAttribute {
  ZLogsEnumAttribute() {
    for (const E member : base::EnumValues<E>()) ZLogAttribute{base::EnumName(member)};
  }
};

}  // namespace tessaly::core
