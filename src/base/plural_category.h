#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly::base {

/// The plural category of `count` in a language, as its grammar counts: "zero", "one", "two", "few", "many" or
/// "other". English says "one" and "other"; Arabic uses all six. "other" for a language that the rules don't know.
std::string PluralCategory(std::string_view language, std::int64_t count);

}  // namespace tessaly::base
