/*
 * Builds the text about a word from the lexicon. Define gathers one paragraph for each entry of
 * the word itself and one for each base it is a form of; Compose then sorts them, keeps three at
 * most and joins them. Paragraphs hold views of the senses and not copies, so the lexicon must
 * stay unchanged until the text is made.
 */
#include "words/definition.h"

#include <algorithm>
#include <span>

#include "words/word_forms.h"

namespace tessaly::words {
namespace {

/// How many senses the first, second and third paragraph may show.
constexpr std::size_t kSensesByParagraph[] = {3, 2, 1};
constexpr std::size_t kSensesOfBaseWord = 2;

struct Paragraph {
  std::string heading;
  std::span<const std::string> senses;
  int weight;
  bool isForm;
};

std::string Compose(std::vector<Paragraph> paragraphs) {
  // The negated weight puts the heaviest first. At equal weight a form comes before an own entry,
  // because false sorts before true.
  std::ranges::stable_sort(paragraphs, {}, [](const Paragraph& p) { return std::pair(-p.weight, !p.isForm); });
  // A form must name its base even when the word has three entries of its own.
  const auto form = std::ranges::find(paragraphs, true, &Paragraph::isForm);
  constexpr auto kLast = std::ssize(kSensesByParagraph) - 1;
  // With the only form at index 3, 3 > 2 holds, so it overwrites the paragraph at index 2, which
  // is then not shown.
  if (form != paragraphs.end() && form - paragraphs.begin() > kLast) paragraphs[kLast] = *form;

  std::string text;
  for (std::size_t i = 0; i < std::min(paragraphs.size(), std::size(kSensesByParagraph)); ++i) {
    text += (i > 0 ? "\n\n" : "") + paragraphs[i].heading;
    const std::size_t count = std::min(paragraphs[i].senses.size(), kSensesByParagraph[i]);
    for (std::size_t sense = 0; sense < count; ++sense) {
      // A single sense gets no number.
      text += "\n" + (count > 1 ? std::to_string(sense + 1) + ". " : "") + paragraphs[i].senses[sense];
    }
  }
  return text;
}

}  // namespace

std::optional<Definition> Define(const std::string& word, const Lexicon& lexicon) {
  std::vector<Paragraph> paragraphs;
  if (const auto own = lexicon.entries.find(word); own != lexicon.entries.end()) {
    for (const Entry& entry : own->second) {
      paragraphs.push_back({entry.partOfSpeech, entry.senses, entry.weight, false});
    }
  }
  Definition definition;
  std::vector<Form> forms = FindInflections(word, lexicon);
  definition.isDerived = paragraphs.empty() && forms.empty();
  // The loose search is a last resort: one own entry or one inflection is enough to skip it.
  if (definition.isDerived) forms = FindDerivation(word, lexicon);
  for (const auto& [base, relation, entry] : forms) {
    // A base gives two senses at most, even in the first paragraph, which has room for three. The
    // minimum is needed because first() must not ask for more than there are.
    const auto senses = std::span(entry->senses).first(std::min(entry->senses.size(), kSensesOfBaseWord));
    paragraphs.push_back({relation + " (" + entry->partOfSpeech + ")", senses, entry->weight, true});
    definition.bases.push_back(base);
  }
  if (paragraphs.empty()) return std::nullopt;
  definition.text = Compose(std::move(paragraphs));
  return definition;
}

}  // namespace tessaly::words
