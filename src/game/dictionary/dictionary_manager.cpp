/*
 * Judges answers against two things: those already played and the word list. The played ones are
 * held twice, as a shared list that keeps their order and as a set for quick search.
 * `AddNewAnswer` is what keeps the two in step, so an answer put into the shared list elsewhere is
 * not seen as used.
 */
#include "game/dictionary/dictionary_manager.h"

#include "base/unicode.h"
#include "game/dictionary/words_list.h"
#include "game/rules/game_constants.h"

namespace tessaly::game {

// The set is filled from the member, as the parameter has been moved from by then; this relies on
// the list being declared before the set.
DictionaryManager::DictionaryManager(std::shared_ptr<WordsList> wordsList, Answers existingAnswers)
    : _wordsList(std::move(wordsList)),
      _existingAnswersList(std::move(existingAnswers)),
      _existingAnswersSet(_existingAnswersList->begin(), _existingAnswersList->end()) {}

DictionaryCheckResult DictionaryManager::IsAnswerValid(std::string_view answer) const {
  // A used answer is reported as `Existing` even when the dictionary lacks it.
  if (IsAnswerAlreadyUsed(answer)) return DictionaryCheckResult::Existing;
  return IsWordInDictionary(answer) ? DictionaryCheckResult::Valid : DictionaryCheckResult::NotWord;
}

bool DictionaryManager::IsAnswerAlreadyUsed(std::string_view answer) const {
  return GameConstants::CheckUsedWords && _existingAnswersSet.contains(answer);
}

bool DictionaryManager::IsWordInDictionary(std::string_view answer) const {
  if (answer.empty()) return false;
  return !GameConstants::CheckDictionary || _wordsList->Contains(base::ToLowerInvariant(answer));
}

bool DictionaryManager::IsWordInDictionary(std::string_view word, bool& isOxford) const {
  const bool isMain = _wordsList->ContainsWordWiktionary(word);
  // The main list wins: a word in both lists gives false here, as does a word in neither.
  isOxford = !isMain && _wordsList->ContainsWordOxford(word);
  return isMain || isOxford;
}

void DictionaryManager::AddNewAnswer(const std::string& answer) {
  _existingAnswersSet.insert(answer);
  _existingAnswersList->push_back(answer);
}

std::optional<std::string> DictionaryManager::LastAnswer() const {
  if (_existingAnswersList->empty()) return std::nullopt;
  return _existingAnswersList->back();
}

}  // namespace tessaly::game
