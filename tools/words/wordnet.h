#pragma once

#include <filesystem>

#include "words/lexicon.h"
#include "words/ranked_words.h"

namespace tessaly::words {

/// The entries of `words` in a WordNet database: the commonest senses as plain text, and none that is a slur.
Lexicon ReadWordNet(const std::filesystem::path& folder, const RankedWords& words, const WordSet& slurs);

}  // namespace tessaly::words
