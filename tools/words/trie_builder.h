#pragma once

#include "base/bytes.h"
#include "words/ranked_words.h"

namespace tessaly::words {

/// The trie file of words over a-z; game/dictionary/words_list_utils.h describes it.
base::Bytes BuildTrie(const RankedWords& words);

}  // namespace tessaly::words
