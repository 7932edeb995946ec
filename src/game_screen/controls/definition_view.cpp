/*
 * Fills the line that shows whose turn it is, the last submitted word or the word being formed,
 * and enables its button when the word can be looked up. Init must come first, since the update
 * methods use the dictionary and the localization without checking them. UpdateDuringPlay falls
 * back to UpdateAfterSubmit when no letters are chosen. Both keep _currentWord and the button in
 * step through SetCurrentWord and leave colours and word order to ShowWord.
 */
#include "game_screen/controls/definition_view.h"

#include "base/format.h"
#include "base/unicode.h"
#include "core/di/project_context.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/rules/game_constants.h"
#include "game_screen/texts/tessaly_localization_controller.h"
#include "game_screen/texts/tessaly_localization_keys.h"

namespace tessaly::game_screen {

/// How a word shows in the line: as written, and in the visual order of a right-to-left line, in which the mark that
/// follows the word stands to its left.
struct WordMarkup {
  std::string_view leftToRight;
  std::string_view rightToLeft;
};

namespace {

namespace Keys = TessalyLocalizationKeys;

// Sprite 0 marks a word that can be looked up.
constexpr WordMarkup kValidWord{
    "<color=#2e86ed><cspace=-0.04em><b>{0}</b></cspace></color><space=0.28em><sprite=0 color=#2e86ed>",
    "<sprite=0 color=#2e86ed><space=0.28em><color=#2e86ed><cspace=-0.04em><b>{0}</b></cspace></color>"};
constexpr WordMarkup kOpponentWord{
    "<color=#EF4A44><cspace=-0.04em><b>{0}</b></cspace></color><space=0.28em><sprite=0 color=#EF4A44>",
    "<sprite=0 color=#EF4A44><space=0.28em><color=#EF4A44><cspace=-0.04em><b>{0}</b></cspace></color>"};
constexpr std::string_view kInvalidWordMarkup = "<color=#FF9500><cspace=-0.04em><b>{0}</b></cspace></color>";
// Without a sprite there is nothing to reorder, so both directions share one markup.
constexpr WordMarkup kInvalidWord{kInvalidWordMarkup, kInvalidWordMarkup};

// The same in every language.
constexpr const char* kTextYourTurn = "Your turn";
constexpr const char* kTextOpponentsTurn = "Opponent’s turn";

}  // namespace

void DefinitionView::Describe(base::Fields& fields) {
  fields.Required("text", _text);
  fields.Required("button", _button);
}

void DefinitionView::Init(const game::DictionaryManager& dictionaryManager) {
  // Only the address is kept, so the dictionary manager must outlive its use by this view.
  _dictionaryManager = &dictionaryManager;
  _localizationController = core::ProjectContext::GetInstance<TessalyLocalizationController>();
}

void DefinitionView::UpdateAfterSubmit(int round, game::PlayerId activePlayer) {
  const bool isPlayersTurn = activePlayer == game::GameConstants::Player1Id;
  // In round 1 nothing has been submitted in this match, so any last answer is ignored. The word
  // has to be set before the branches below, which read _currentWord.
  SetCurrentWord(round == 1 ? "" : _dictionaryManager->LastAnswer().value_or(""));
  if (_currentWord.empty()) {
    _text->SetText(isPlayersTurn ? kTextYourTurn : kTextOpponentsTurn);
  } else if (isPlayersTurn) {
    // The turn has already passed on: if the player is to move, the last word was the opponent's.
    ShowWord(Keys::GameScreenOpponentSubmitted, kOpponentWord, _currentWord);
  } else {
    ShowWord(Keys::GameScreenWordSubmitted, kValidWord, _currentWord);
  }
}

void DefinitionView::UpdateDuringPlay(int round, game::PlayerId activePlayer, const std::string& currentWord,
                                      game::DictionaryCheckResult dictionaryCheckResult) {
  if (currentWord.empty()) {
    UpdateAfterSubmit(round, activePlayer);
  } else if (dictionaryCheckResult == game::DictionaryCheckResult::Valid) {
    SetCurrentWord(currentWord);
    ShowWord(Keys::GameScreenWordFormed, kValidWord, currentWord);
  } else {
    const bool isUsed = dictionaryCheckResult == game::DictionaryCheckResult::Existing;
    // The rejected word is still displayed, but it is not stored, which disables the button. This
    // covers used words as well as unknown ones.
    SetCurrentWord("");
    ShowWord(isUsed ? Keys::GameScreenWordUsed : Keys::GameScreenInvalidWord, kInvalidWord, currentWord);
  }
}

void DefinitionView::SetCurrentWord(std::string word) {
  _currentWord = std::move(word);
  // Keeps the rule that the button is active exactly when a word is stored; assigning _currentWord
  // directly would break it.
  _button->SetInteractable(!_currentWord.empty());
}

void DefinitionView::ShowWord(std::string_view key, const WordMarkup& markup, std::string_view word) {
  // The word goes in after the shaping, which would reverse its tags, so it comes in visual order already.
  const std::string_view inOrder = _localizationController->IsArabic() ? markup.rightToLeft : markup.leftToRight;
  // Two steps: the word goes into the coloured markup, and the result into the {0} of the
  // translated sentence. Upper case is for display only; _currentWord keeps the spelling it was
  // given.
  const std::string markedWord = base::Format(inOrder, base::ToUpperInvariant(word));
  _text->SetText(base::Format(_localizationController->GetLocalization(key), markedWord));
}

}  // namespace tessaly::game_screen
