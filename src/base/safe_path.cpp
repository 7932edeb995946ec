/*
 * Judges `name` as text alone, without asking the file system, and joins it to `root` only after
 * each step has passed.
 */
#include "base/safe_path.h"

#include <algorithm>
#include <climits>

#include "base/strings.h"

namespace tessaly::base {

std::optional<std::filesystem::path> SafePath(const std::filesystem::path& root, std::string_view name) {
  // Taking `unsigned char` keeps the bytes of non-ASCII UTF-8 from comparing as negative and being
  // refused as control characters.
  const auto isForbidden = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '\\'; };
  if (std::ranges::any_of(name, isForbidden)) return {};
  // `Split` keeps empty parts, so "", "/a", "a//b" and "a/" all yield an empty step.
  for (const std::string& step : Split(name, '/')) {
    if (step.empty() || step == "." || step == ".." || step.size() > NAME_MAX) return {};
  }
  return root / name;
}

}  // namespace tessaly::base
