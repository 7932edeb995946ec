/*
 * Reads a word list whose entries may be patterns, and tests words against it. "stem*" covers
 * words that begin with the stem, and "*stem*" words that have it anywhere; other entries match
 * only exactly.
 */
#include "words/word_set.h"

#include <algorithm>

#include "words/text_file.h"

namespace tessaly::words {

WordSet::WordSet(const std::filesystem::path& path) {
  const std::string text = ReadText(path);
  for (const std::string_view line : ContentLines(text)) {
    for (const std::string_view entry : Split(line, ' ')) {
      if (entry.starts_with('*')) {
        // An entry that begins with a star must end with one too, since a character is cut from
        // both ends: "*abc*" becomes "abc".
        _infixes.emplace_back(entry.substr(1, entry.size() - 2));
      } else if (entry.ends_with('*')) {
        _beginnings.emplace_back(entry.substr(0, entry.size() - 1));
      } else {
        _words.emplace(entry);
      }
    }
  }
}

bool WordSet::Contains(std::string_view word) const {
  return _words.contains(word) ||
         std::ranges::any_of(_beginnings, [&](const std::string& stem) { return word.starts_with(stem); }) ||
         std::ranges::any_of(_infixes, [&](const std::string& stem) { return word.find(stem) != word.npos; });
}

}  // namespace tessaly::words
