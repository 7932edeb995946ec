/*
 * Looks up enumeration names and numbers in two parallel lists, where the same index belongs to
 * the same entry.
 */
#include "base/enum_names.h"

#include <algorithm>

#include "base/strings.h"

namespace tessaly::base {

std::string EnumTable::NameOf(std::int64_t value) const {
  const auto found = std::ranges::find(_values, value);
  return found == _values.end() ? std::to_string(value) : std::string(_names[found - _values.begin()]);
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
  for (std::size_t i = 0; i < _names.size(); ++i) {
    if (ignoreCase ? EqualsIgnoreCase(_names[i], name) : _names[i] == name) return _values[i];
  }
  return std::nullopt;
}

// The views point into `names`, which must outlive them; the macro passes a string literal.
std::vector<std::string_view> EnumTable::SplitNames(std::string_view names) {
  std::vector<std::string_view> result;
  for (std::size_t begin = 0; begin < names.size();) {
    const std::size_t end = std::min(names.find_first_of(", ", begin), names.size());
    // Comma and blank each end a piece, so the empty piece between them is skipped.
    if (end > begin) result.push_back(names.substr(begin, end - begin));
    begin = end + 1;
  }
  return result;
}

}  // namespace tessaly::base
