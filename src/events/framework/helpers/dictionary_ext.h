#pragma once

#include <string>

#include "base/ordered_map.h"

namespace tessaly::events {

struct DictionaryExt {
  /// Adds each pair of `range` whose key `map` lacks; keys already there keep their values.
  template <class Map>
  static Map& AddRange(Map& map, const Map& range) {
    for (const auto& [key, value] : range) {
      map.try_emplace(key, value);
    }
    return map;
  }

  /// "key:value" for each pair, joined with ","; empty for an empty map.
  template <class Map>
  static std::string FormatToString(const Map& map) {
    std::string text;
    for (const auto& [key, value] : map) {
      if (!text.empty()) text += ',';
      text += Text(key) + ':' + Text(value);
    }
    return text;
  }

 private:
  static std::string Text(const std::string& value) { return value; }
  template <class Number>
  static std::string Text(Number value) {
    return std::to_string(value);
  }
};

}  // namespace tessaly::events
