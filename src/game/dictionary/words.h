#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::game {

/// Views into a word list that lives for the whole run.
using Words = std::vector<std::string_view>;

using WordSet = std::set<std::string, std::less<>>;

}  // namespace tessaly::game
