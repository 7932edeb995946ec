#pragma once

#include <filesystem>

#include "words/lexicon.h"

namespace tessaly::words {

/// Puts the definitions of assets/words/definitions.txt, which describes its own format, into `lexicon`.
void AddOwnDefinitions(const std::filesystem::path& path, Lexicon& lexicon);

}  // namespace tessaly::words
