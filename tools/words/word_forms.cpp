/*
 * Explains a word through a base word in the lexicon. FindInflections takes irregular forms first,
 * then regular endings; FindDerivation tries looser endings, then prefixes, and stops at its first
 * find. For the endings, both guess the spelling of the base and accept a guess only if the
 * lexicon has it as the right part of speech. The forms they return point into the lexicon, so it
 * must not change while they are in use.
 */
#include "words/word_forms.h"

#include <algorithm>
#include <string_view>

namespace tessaly::words {
namespace {

/// A suffix, and the part of speech of the base words that take it.
struct Ending {
  std::string_view suffix;
  std::string_view partOfSpeech;
  std::string_view relation;
};

constexpr std::string_view kPlural = "plural of ";
constexpr std::string_view kPresent = "present tense of ";
constexpr std::string_view kPast = "past form of ";
constexpr std::string_view kParticiple = "present participle of ";
constexpr std::string_view kComparative = "comparative of ";
constexpr std::string_view kSuperlative = "superlative of ";
constexpr std::string_view kDerived = "formed from ";

// Each row is tried by itself, so "walks" can be both the plural of a noun and the present tense
// of a verb.
constexpr Ending kInflections[] = {
    {"s", "noun", kPlural},       {"s", "verb", kPresent},           {"ed", "verb", kPast},
    {"ing", "verb", kParticiple}, {"er", "adjective", kComparative}, {"est", "adjective", kSuperlative}};

// The order is a ranking, because FindDerivation stops at the first row that fits. Compound
// suffixes such as "ings" need their own rows, since only one suffix is taken off.
constexpr Ending kDerivations[] = {
    {"s", "adjective", kDerived},  {"s", "interjection", kDerived}, {"s", "conjunction", kDerived},
    {"s", "pronoun", kDerived},    {"s", "adverb", kDerived},       {"ed", "noun", kDerived},
    {"ing", "noun", kDerived},     {"ed", "adjective", kDerived},   {"ing", "adjective", kDerived},
    {"ly", "adjective", kDerived}, {"ness", "adjective", kDerived}, {"nesses", "adjective", kDerived},
    {"less", "noun", kDerived},    {"like", "noun", kDerived},      {"able", "verb", kDerived},
    {"ings", "verb", kDerived},    {"ingly", "verb", kDerived},     {"er", "verb", kDerived},
    {"ers", "verb", kDerived}};

// The part of speech is the one that the base behind the prefix must have.
struct Beginning {
  std::string_view prefix;
  std::string_view meaning;
  std::string_view partOfSpeech;
};

constexpr Beginning kPrefixes[] = {{"un", "not", "adjective"},    {"non", "not", "adjective"},
                                   {"re", "again", "verb"},       {"mis", "wrongly", "verb"},
                                   {"pre", "beforehand", "verb"}, {"over", "too", "adjective"}};

/// Shorter stems give accidents: "reata" is not "ata" again.
constexpr std::size_t kMinDerivedStem = 4;

bool IsVowel(char letter) {
  return std::string_view("aeiou").find(letter) != std::string_view::npos;
}

const Entry* FindEntry(const Lexicon& lexicon, const std::string& word, std::string_view partOfSpeech) {
  const auto found = lexicon.entries.find(word);
  if (found == lexicon.entries.end()) return nullptr;
  const auto entry = std::ranges::find(found->second, partOfSpeech, &Entry::partOfSpeech);
  return entry == found->second.end() ? nullptr : &*entry;
}

/// The spellings that give `word` when the suffix is added, likeliest first: "hoped" is from "hope" before "hop".
std::vector<std::string> PossibleBases(const std::string& word, std::string_view suffix) {
  // The stem must keep at least two letters, because the tests below look at its last two.
  if (word.size() < suffix.size() + 2 || !word.ends_with(suffix)) return {};
  const std::string stem = word.substr(0, word.size() - suffix.size());
  const auto without = [&](std::size_t letters) { return stem.substr(0, stem.size() - letters); };
  if (suffix == "s") {
    if (stem.ends_with('s')) return {};
    // "cries" leaves "crie", so the guesses are "crie" and "cry". "ties" finds "tie" first.
    if (stem.ends_with("ie")) return {stem, without(2) + "y"};
    const bool takesEs = std::ranges::any_of(std::initializer_list<std::string_view>{"se", "xe", "ze", "he", "oe"},
                                             [&](std::string_view end) { return stem.ends_with(end); });
    // "glasses" leaves "glasse" and finds "glass". The last guess undoes a doubled "s": "gasses"
    // gets to "gas". This must come before the return below, which would not try that one.
    if (stem.ends_with("sse")) return {without(1), stem, without(2)};
    return takesEs ? std::vector{stem, without(1)} : std::vector{stem};
  }
  // "happier" leaves "happi", which becomes "happy" first.
  if (stem.ends_with('i')) return {without(1) + "y", stem + "e", stem};
  // A suffix that begins with a consonant, as in "kindness", leaves the rest of the base as it is.
  if (!IsVowel(suffix.front())) return {stem};
  // A doubled letter may belong to the base or come from the suffix: "calling" finds "call" at
  // once, and "stopped" tries "stopp" before "stop".
  if (stem.back() == stem[stem.size() - 2]) return {stem, without(1), stem + "e"};
  // A base ending in two consonants takes the suffix as it is: "singing" is not from "singe".
  if (!IsVowel(stem.back()) && !IsVowel(stem[stem.size() - 2]) && suffix == "ing") return {stem, stem + "e"};
  return {stem + "e", stem};
}

void AddRegularForm(const std::string& word, const Ending& ending, std::size_t minBaseLength, const Lexicon& lexicon,
                    std::vector<Form>& forms) {
  for (const std::string& base : PossibleBases(word, ending.suffix)) {
    // A base that is too short or lacks the part of speech passes the turn to the next guess. The
    // first that fits ends the search, so an ending adds one form at most.
    const Entry* entry = base.size() >= minBaseLength ? FindEntry(lexicon, base, ending.partOfSpeech) : nullptr;
    if (entry) return forms.push_back({base, std::string(ending.relation) + base, entry});
  }
}

std::string_view IrregularRelation(const std::string& word, const IrregularForm& form) {
  if (form.partOfSpeech == "noun") return kPlural;
  // Whatever is neither noun nor verb is treated as a comparison: "best" is a superlative and
  // "better" a comparative.
  if (form.partOfSpeech != "verb") return word.ends_with("st") ? kSuperlative : kComparative;
  if (word.ends_with("ing")) return kParticiple;
  // A final "s" marks the present, as in "has". "was" is excepted, and "am" and "are" are added by
  // name.
  return (word.ends_with('s') && word != "was") || word == "am" || word == "are" ? kPresent : kPast;
}

}  // namespace

std::vector<Form> FindInflections(const std::string& word, const Lexicon& lexicon) {
  std::vector<Form> forms;
  std::vector<std::string_view> settledParts;
  if (const auto irregular = lexicon.irregularForms.find(word); irregular != lexicon.irregularForms.end()) {
    for (const IrregularForm& form : irregular->second) {
      if (std::ranges::count(settledParts, form.partOfSpeech) > 0) continue;
      const Entry* entry = FindEntry(lexicon, form.base, form.partOfSpeech);
      // A part of speech is settled only when the base has an entry for it. Otherwise later
      // irregular forms and the regular endings still get their chance.
      if (entry) settledParts.push_back(form.partOfSpeech);
      // A word listed as its own base adds no form, but its part of speech is settled by now, so
      // the regular endings for that part are skipped too.
      if (!entry || form.base == word) continue;
      forms.push_back({form.base, std::string(IrregularRelation(word, form)) + form.base, entry});
    }
  }
  // A word with a meaning of its own is more often an accident than a form of a tiny word: "his" is not two "hi".
  const bool hasOwnEntry = lexicon.entries.contains(word);
  for (const Ending& ending : kInflections) {
    if (std::ranges::count(settledParts, ending.partOfSpeech) > 0) continue;
    // "number" has entries, and if none is an adjective, it is not taken for the comparative of
    // "numb".
    if (hasOwnEntry && (ending.suffix == "er" || ending.suffix == "est") && !FindEntry(lexicon, word, "adjective")) {
      continue;
    }
    AddRegularForm(word, ending, hasOwnEntry ? 3 : 2, lexicon, forms);
  }
  if (forms.empty() && !hasOwnEntry && word.ends_with("men")) {
    // "firemen" is cut to "firem" and becomes "fireman".
    const std::string base = word.substr(0, word.size() - 2) + "an";
    if (const Entry* entry = FindEntry(lexicon, base, "noun"))
      forms.push_back({base, std::string(kPlural) + base, entry});
  }
  return forms;
}

std::vector<Form> FindDerivation(const std::string& word, const Lexicon& lexicon) {
  std::vector<Form> forms;
  for (const Ending& ending : kDerivations) {
    // The ending "s" may leave two letters, so "ohs" can come from "oh"; the others need a base of
    // three.
    AddRegularForm(word, ending, ending.suffix == "s" ? 2 : 3, lexicon, forms);
    if (!forms.empty()) return forms;
  }
  for (const auto& [prefix, meaning, partOfSpeech] : kPrefixes) {
    if (!word.starts_with(prefix) || word.size() < prefix.size() + kMinDerivedStem) continue;
    const std::string rest = word.substr(prefix.size());
    // The rest may itself be inflected: "rewashed" leaves "washed", which leads to the verb
    // "wash".
    std::vector<Form> candidates = FindInflections(rest, lexicon);
    // A direct entry for the rest replaces the inflections found. Its relation can stay empty,
    // because the loop below writes it.
    if (const Entry* entry = FindEntry(lexicon, rest, partOfSpeech)) candidates = {{rest, "", entry}};
    for (Form& form : candidates) {
      // The length is tested again because a base can be shorter than the rest: "redoing" leaves
      // "doing", long enough, but its base "do" is refused.
      if (form.entry->partOfSpeech != partOfSpeech || form.base.size() < kMinDerivedStem) continue;
      form.relation = std::string(kDerived).append(prefix).append("- (").append(meaning) + ") and " + form.base;
      return {form};
    }
  }
  return {};
}

}  // namespace tessaly::words
