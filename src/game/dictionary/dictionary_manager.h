#pragma once

#include <memory>
#include <optional>

#include "game/dictionary/words.h"

namespace tessaly::game {

class WordsList;

enum class DictionaryCheckResult {
  Valid,
  /// Already played in this match.
  Existing,
  NotWord,
};

/// Checks the answers of one match, and remembers those that were played.
class DictionaryManager {
 public:
  using Answers = std::shared_ptr<std::vector<std::string>>;

  /// `existingAnswers` is the list of the stored match, and grows with each new answer.
  DictionaryManager(std::shared_ptr<WordsList> wordsList, Answers existingAnswers);

  DictionaryCheckResult IsAnswerValid(std::string_view answer) const;
  /// Letter case counts here, and not in `IsWordInDictionary`.
  bool IsAnswerAlreadyUsed(std::string_view answer) const;
  bool IsWordInDictionary(std::string_view answer) const;
  /// Takes the word as given, and tells which list has it, and so which definitions package.
  bool IsWordInDictionary(std::string_view word, bool& isOxford) const;

  void AddNewAnswer(const std::string& answer);
  const WordSet& ExistingAnswers() const { return _existingAnswersSet; }
  std::optional<std::string> LastAnswer() const;
  const Answers& ToDto() const { return _existingAnswersList; }

 private:
  std::shared_ptr<WordsList> _wordsList;
  Answers _existingAnswersList;
  WordSet _existingAnswersSet;
};

}  // namespace tessaly::game
