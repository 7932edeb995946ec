/*
 * Turns dotted version text into a list of numbers and back. Parsing gives nothing unless there
 * are two to four parts, all of them non-negative integers: "1.2.0" becomes {1, 2, 0}, while "1"
 * is rejected.
 */
#include "game/rules/version.h"

#include "base/numbers.h"
#include "base/strings.h"

namespace tessaly::game {

std::optional<Version> Version::Parse(std::string_view text) {
  Version version;
  for (const std::string& part : base::Split(text, '.')) {
    const std::optional<int> number = base::ParseInt(part);
    if (!number || *number < 0) return std::nullopt;
    version.Parts.push_back(*number);
  }
  if (version.Parts.size() < 2 || version.Parts.size() > 4) return std::nullopt;
  return version;
}

std::string Version::ToString() const {
  return base::Join(Parts, ".", [](int part) { return std::to_string(part); });
}

}  // namespace tessaly::game
