#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/enum_names.h"

namespace tessaly::game {

/// The language of the words, which is not that of the interface.
enum class GameplayLanguage : std::uint8_t { none, en, de };
TESSALY_ENUM_NAMES(GameplayLanguage, none, en, de)

/// The alphabet of one language, in lower case.
class ILanguageHelper {
 public:
  virtual ~ILanguageHelper() = default;

  virtual bool IsVowel(char16_t letter) const = 0;
  /// Unchecked: a character that is no letter of the alphabet may give any number.
  virtual int GetIndex(char16_t letter) const = 0;
  virtual char16_t GetCharacter(int index) const = 0;
  virtual std::u16string GetAllCharacters() const = 0;
  virtual int TotalCharacters() const = 0;
};

/// a to z, then a language's own letters.
class LatinLanguageHelper : public ILanguageHelper {
 public:
  bool IsVowel(char16_t letter) const override { return _vowels.find(letter) != _vowels.npos; }
  int GetIndex(char16_t letter) const override;
  char16_t GetCharacter(int index) const override;
  std::u16string GetAllCharacters() const override;
  int TotalCharacters() const override;

 protected:
  LatinLanguageHelper(std::u16string_view ownLetters, std::u16string_view vowels)
      : _ownLetters(ownLetters), _vowels(vowels) {}

 private:
  std::u16string_view _ownLetters;
  std::u16string_view _vowels;
};

struct LanguageHelperEn final : LatinLanguageHelper {
  LanguageHelperEn() : LatinLanguageHelper(u"", u"ayioue") {}
};

struct LanguageHelperDe final : LatinLanguageHelper {
  LanguageHelperDe() : LatinLanguageHelper(u"äöü", u"aeiouyäöü") {}
};

}  // namespace tessaly::game
