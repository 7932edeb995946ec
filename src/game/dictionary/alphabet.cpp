/*
 * Tables each letter's index over the delegated constructor's `kNoLetter` fill; `at` throws for
 * letters above 255.
 */
#include "game/dictionary/alphabet.h"

#include "game/dictionary/language_helper.h"

namespace tessaly::game {

Alphabet::Alphabet(const ILanguageHelper& helper) : Alphabet() {
  for (const char16_t letter : helper.GetAllCharacters())
    _indexes.at(letter) = static_cast<std::uint8_t>(helper.GetIndex(letter));
}

}  // namespace tessaly::game
