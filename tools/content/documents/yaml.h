#pragma once

#include <cstdint>
#include <string>

#include "base/value.h"

namespace tessaly::content {

/// Parses one YAML document. A value on the text's first line gets `firstLine` as its origin, one on the next line one
/// more, and so on. Throws `base::ValueError`, also for a key that a map has twice.
base::Value ParseYaml(const std::string& text, std::uint32_t firstLine);

}  // namespace tessaly::content
