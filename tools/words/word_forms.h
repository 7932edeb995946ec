#pragma once

#include <string>
#include <vector>

#include "words/lexicon.h"

namespace tessaly::words {

/// How a word relates to a base word, and the entry of the base that explains it.
struct Form {
  std::string base;
  /// "plural of dog".
  std::string relation;
  /// Points into the lexicon.
  const Entry* entry;
};

/// What `word` is a plural, tense or comparison of.
std::vector<Form> FindInflections(const std::string& word, const Lexicon& lexicon);

/// A looser tie, for a word that has no other: a noun used as a verb, or a common prefix or suffix.
std::vector<Form> FindDerivation(const std::string& word, const Lexicon& lexicon);

}  // namespace tessaly::words
