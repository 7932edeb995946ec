/*
 * Maps letters to indexes and back, with a to z at 0 to 25 and a language's own letters after
 * them, in the order of their string.
 */
#include "game/dictionary/language_helper.h"

namespace tessaly::game {
namespace {
constexpr int kLatinLetters = 26;
}

int LatinLanguageHelper::GetIndex(char16_t letter) const {
  const std::size_t own = _ownLetters.find(letter);
  // In German 'c' gives 2 and 'ö', second of its own letters, 26 + 1 = 27.
  return own == _ownLetters.npos ? letter - u'a' : kLatinLetters + static_cast<int>(own);
}

char16_t LatinLanguageHelper::GetCharacter(int index) const {
  const bool isOwn = index >= kLatinLetters && index < TotalCharacters();
  return isOwn ? _ownLetters[index - kLatinLetters] : static_cast<char16_t>(u'a' + index);
}

std::u16string LatinLanguageHelper::GetAllCharacters() const {
  std::u16string letters;
  for (int index = 0; index < TotalCharacters(); ++index) letters += GetCharacter(index);
  return letters;
}

int LatinLanguageHelper::TotalCharacters() const {
  return kLatinLetters + static_cast<int>(_ownLetters.size());
}

}  // namespace tessaly::game
