#pragma once

#include <optional>
#include <string>
#include <vector>

#include "words/lexicon.h"

namespace tessaly::words {

/// What the player reads about a word:
///
///     plural of dog (noun)
///     1. a member of the genus Canis ...
///     2. ...
///
/// with an empty line before each further part of speech.
struct Definition {
  std::string text;
  /// The words it is a form of.
  std::vector<std::string> bases;
  /// Explained only through a loose tie to another word, as "dinnered" is: real, but too odd for the opponent.
  bool isDerived = false;
};

std::optional<Definition> Define(const std::string& word, const Lexicon& lexicon);

}  // namespace tessaly::words
