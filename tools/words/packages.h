#pragma once

#include <map>
#include <string>

#include "base/bytes.h"

namespace tessaly::words {

/// Definition texts by word.
using Definitions = std::map<std::string, std::string>;

/// game/dictionary/word_definitions.h describes the two layouts.
base::Bytes PackMainDefinitions(const Definitions& definitions);
base::Bytes PackSecondDefinitions(const Definitions& definitions);

}  // namespace tessaly::words
