/*
 * Turns WordNet's text databases into a lexicon limited to the words the caller ranks. For each
 * part of speech, the reader loads the data file whole and walks the index, whose byte offsets
 * lead into that data. Glosses are trimmed to plain text before the slur check, which judges the
 * trimmed wording as well as the synset's pointers. Entries spelled exactly like the word go
 * straight into the lexicon, while other spellings wait until all parts are read and then fill
 * gaps.
 */
#include "words/wordnet.h"

#include <algorithm>
#include <charconv>

#include "base/strings.h"
#include "words/text_file.h"

namespace tessaly::words {
namespace {

constexpr std::size_t kMaxSenses = 3;
constexpr std::size_t kComfortableSenseLength = 160;

constexpr std::string_view kEthnicSlurPointer = ";u 06718862 ";
constexpr std::string_view kObscenityPointer = ";u 07124340 ";
constexpr std::string_view kInstancePointer = " @i ";
// Compared with a lower-cased sense, so these must be lower case too. The bracket in "(offensive"
// keeps a plain phrase such as "an offensive smell" from matching.
constexpr std::string_view kSlurLabels[] = {
    "ethnic slur",   "offensive term",       "offensive name",       "offensive word",       "offensive slang",
    "(offensive",    "derogatory term",      "derogatory name",      "derogatory reference", "disparaging term",
    "now offensive", "considered offensive", "term of disparagement"};

struct DatabasePart {
  const char* file;
  const char* partOfSpeech;
};
constexpr DatabasePart kParts[] = {{"noun", "noun"}, {"verb", "verb"}, {"adj", "adjective"}, {"adv", "adverb"}};

// Leading zeros are harmless, so "00001740" gives 1740; text that does not start with a digit
// gives 0.
std::size_t ToNumber(std::string_view digits) {
  std::size_t number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

/// One line of a data file: `offset file type count (word id)... pointers... | gloss; "example"`.
struct Synset {
  std::string_view head;
  std::string_view gloss;

  // The offset counts bytes from the start of the file, so `data` must be the unaltered text. Both
  // views point into it and are valid only as long as it lives.
  static Synset At(std::string_view data, std::size_t offset) {
    const std::string_view line = data.substr(offset, data.find('\n', offset) - offset);
    const std::size_t bar = line.find("| ");
    return {line.substr(0, bar), line.substr(bar + 2)};
  }

  /// The index is in lower case throughout; only the synset tells "as" from "As", the symbol of arsenic.
  bool HasLowerCase(const std::string& lemma) const {
    // The spaces keep "as" from matching inside "gas"; the bracket allows for a marker attached to
    // an adjective, as in "afloat(p)".
    return base::Contains(head, " " + lemma + " ") || base::Contains(head, " " + lemma + "(");
  }
};

/// Without the examples and the typewriter quotes, and without trailing clauses once it is long for a phone.
std::string PlainSense(std::string_view gloss) {
  std::size_t end = gloss.size();
  for (const std::string_view exampleStart : {"; \"", ": \"", ";\"", ", \"", "  \""}) {
    end = std::min(end, gloss.find(exampleStart));
  }
  std::string sense;
  int depth = 0;
  for (const char character : gloss.substr(0, end)) {
    // `end` is the gloss length before any examples, not the length built so far: at 200 the text
    // stops at the first semicolon outside brackets, at 150 all clauses stay.
    if (character == ';' && depth == 0 && end > kComfortableSenseLength) break;
    if (character == '"' && depth == 0) break;
    depth += (character == '(') - (character == ')');
    if (base::Contains("<>|{}", {&character, 1}) || (character == ' ' && (sense.empty() || sense.ends_with(' '))))
      continue;
    sense += character == '`' ? '\'' : character == '_' ? ' ' : character;
  }
  sense.erase(sense.find_last_not_of(" ;:,") + 1);
  // Cutting an example can strand its lead-in: `a tool (e.g., "hammer")` is cut to "a tool (e.g."
  // and ends up as "a tool".
  if (sense.ends_with("e.g.")) sense.erase(sense.find_last_not_of(" ;:,(", sense.size() - 5) + 1);
  if (std::ranges::count(sense, '(') > std::ranges::count(sense, ')')) sense += ')';
  return sense;
}

bool IsSlur(const Synset& synset, std::string_view plainSense, const WordSet& slurs) {
  std::string sense = base::ToLowerAscii(plainSense);
  if (base::Contains(synset.head, kEthnicSlurPointer)) return true;
  if (std::ranges::any_of(kSlurLabels, [&](std::string_view label) { return base::Contains(sense, label); }))
    return true;
  // This has to follow the label search, which needs the brackets and spaces between words intact.
  // Afterwards only runs of a to z remain to be looked up one by one.
  std::ranges::replace_if(
      sense, [](char character) { return character < 'a' || character > 'z'; }, ' ');
  return std::ranges::any_of(Split(sense, ' '), [&](std::string_view word) { return slurs.Contains(word); });
}

class WordNetReader {
 public:
  WordNetReader(const RankedWords& words, const WordSet& slurs) : _words(words), _slurs(slurs) {}

  Lexicon Read(const std::filesystem::path& folder) {
    for (const auto& [file, partOfSpeech] : kParts) {
      const std::string data = ReadText(folder / (std::string("data.") + file));
      const std::string index = ReadText(folder / (std::string("index.") + file));
      for (const std::string_view line : Split(index, '\n')) {
        if (!line.starts_with(' ')) ReadIndexLine(line, data, partOfSpeech);
      }
      const std::string exceptions = ReadText(folder / (std::string(file) + ".exc"));
      for (const std::string_view line : Split(exceptions, '\n')) {
        const auto fields = Split(line, ' ');
        for (std::size_t i = 1; i < fields.size(); ++i) {
          // The first field is the inflected form and the rest are its base forms: "geese goose"
          // files "goose" under "geese".
          _lexicon.irregularForms[std::string(fields[0])].push_back({std::string(fields[i]), partOfSpeech});
        }
      }
    }
    // Only where nothing better is known, and not for the very short words, where they are mostly acronyms.
    for (auto& [word, entries] : _otherSpellings) {
      // `try_emplace` leaves an existing entry alone, so an exact adverb outranks a capitalised
      // noun. That holds only because this runs after the last part of speech.
      if (word.size() > 4) _lexicon.entries.try_emplace(word, std::move(entries));
    }
    // A member is not moved implicitly, and the move empties it, so a reader is good for one call.
    return std::move(_lexicon);
  }

 private:
  /// `lemma pos count pointerCount pointers... count everydayCount offsets...`, the offsets commonest first.
  void ReadIndexLine(std::string_view line, std::string_view data, const char* partOfSpeech) {
    const std::string lemma(line.substr(0, line.find(' ')));
    std::string word = lemma;
    std::erase_if(word, [](char character) { return character == '_' || character == '-'; });
    if (!_words.contains(word)) return;

    const auto fields = Split(line, ' ');
    // Counting from the end avoids the varying number of pointers. With 12 fields and a count of
    // 3, the offsets start at field 9 and field 8 holds the everyday count; if that is 2, fields 9
    // and 10 are everyday senses.
    const std::size_t firstOffset = fields.size() - ToNumber(fields.at(2));
    const std::size_t everydayEnd = firstOffset + ToNumber(fields.at(firstOffset - 1));
    Entry exact{partOfSpeech};
    Entry other{partOfSpeech};
    for (std::size_t i = firstOffset; i < fields.size(); ++i) {
      const Synset synset = Synset::At(data, ToNumber(fields[i]));
      Entry& entry = word == lemma && synset.HasLowerCase(lemma) ? exact : other;
      const bool isEveryday = i < everydayEnd;
      entry.weight += isEveryday;
      // An everyday sense may become the third, a rarer one at most the second. The loop goes on
      // because later senses can still add weight or belong to the other spelling. Dropped senses
      // use up no place.
      if (entry.senses.size() >= (isEveryday ? kMaxSenses : kMaxSenses - 1)) continue;
      // Named individuals are left out for other spellings but kept for an exact lower-case match.
      if (base::Contains(synset.head, kInstancePointer) && &entry == &other) continue;
      // Someone who looks up "tool" is not after its vulgar sense.
      const bool isObscene =
          base::Contains(synset.head, kObscenityPointer) || base::Contains(synset.gloss, "obscene term");
      if (isObscene && !entry.senses.empty()) continue;
      std::string sense = PlainSense(synset.gloss);
      if (!sense.empty() && !IsSlur(synset, sense, _slurs)) entry.senses.push_back(std::move(sense));
    }
    if (!exact.senses.empty()) _lexicon.entries[word].push_back(std::move(exact));
    if (!other.senses.empty()) _otherSpellings[word].push_back(std::move(other));
  }

  const RankedWords& _words;
  const WordSet& _slurs;
  Lexicon _lexicon;
  /// Entries that are capitalised, hyphenated or two words: "Cognac", "cease-fire", "trap door".
  decltype(Lexicon::entries) _otherSpellings;
};

}  // namespace

Lexicon ReadWordNet(const std::filesystem::path& folder, const RankedWords& words, const WordSet& slurs) {
  return WordNetReader(words, slurs).Read(folder);
}

}  // namespace tessaly::words
