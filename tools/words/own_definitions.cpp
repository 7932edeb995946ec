/*
 * Merges hand-written lines of the form words|part of speech|sense|sense into the lexicon, for
 * each of the words that share the line. A first sense that begins with "=" names a base word
 * instead.
 */
#include "words/own_definitions.h"

#include <stdexcept>

#include "words/text_file.h"

namespace tessaly::words {

void AddOwnDefinitions(const std::filesystem::path& path, Lexicon& lexicon) {
  constexpr int kOwnWeight = 1000;
  const std::string text = ReadText(path);
  for (const std::string_view line : ContentLines(text)) {
    const auto fields = Split(line, '|');
    if (fields.size() < 3) {
      throw std::runtime_error(path.string() + ": expected words|part of speech|sense: " + std::string(line));
    }
    const std::string partOfSpeech(fields[1]);
    for (const std::string_view word : Split(fields[0], ' ')) {
      if (fields[2].starts_with('=')) {
        // "mice|noun|=mouse" records "mouse" as the noun that "mice" comes from.
        lexicon.irregularForms[std::string(word)].push_back({std::string(fields[2].substr(1)), partOfSpeech});
        continue;
      }
      std::vector<Entry>& entries = lexicon.entries[std::string(word)];
      // Entries of weight 0 go whatever their part of speech. An own entry from an earlier line
      // stays unless this line has the same part of speech.
      std::erase_if(entries, [&](const Entry& old) { return old.weight == 0 || old.partOfSpeech == partOfSpeech; });
      entries.push_back({partOfSpeech, {fields.begin() + 2, fields.end()}, kOwnWeight});
    }
  }
}

}  // namespace tessaly::words
