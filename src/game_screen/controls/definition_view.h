#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/dictionary/dictionary_manager.h"
#include "game/rules/player_id.h"

namespace tessaly::engine {
class Button;
class Label;
}  // namespace tessaly::engine

namespace tessaly::game_screen {

class TessalyLocalizationController;
struct WordMarkup;

/// The line above the deck: it says whose turn it is or comments on a word, and is the button for that word's meaning.
class DefinitionView final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// `dictionaryManager` must live as long as this view is called.
  void Init(const game::DictionaryManager& dictionaryManager);
  void UpdateAfterSubmit(int round, game::PlayerId activePlayer);
  void UpdateDuringPlay(int round, game::PlayerId activePlayer, const std::string& currentWord,
                        game::DictionaryCheckResult dictionaryCheckResult);

  /// The word that the button looks up; empty when there is none.
  const std::string& CurrentWord() const { return _currentWord; }

 private:
  void SetCurrentWord(std::string word);
  void ShowWord(std::string_view key, const WordMarkup& markup, std::string_view word);

  base::Ref<engine::Label> _text;
  base::Ref<engine::Button> _button;

  const game::DictionaryManager* _dictionaryManager = nullptr;
  std::shared_ptr<TessalyLocalizationController> _localizationController;
  std::string _currentWord;
};

}  // namespace tessaly::game_screen
