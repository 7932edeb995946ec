#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace tessaly::words {

/// What a word means as one part of speech.
struct Entry {
  std::string partOfSpeech;
  /// Commonest first.
  std::vector<std::string> senses;
  /// How many of the senses are in everyday use. It orders the entries of a word.
  int weight = 0;
};

struct IrregularForm {
  std::string base;
  std::string partOfSpeech;
};

/// The meanings of base words, and the forms that no spelling rule leads back to their base.
struct Lexicon {
  std::unordered_map<std::string, std::vector<Entry>> entries;
  /// A word that is listed as its own base only looks inflected: "bed" is no form of "be".
  std::unordered_map<std::string, std::vector<IrregularForm>> irregularForms;
};

}  // namespace tessaly::words
