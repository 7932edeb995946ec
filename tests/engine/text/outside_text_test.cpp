/*
 * Checks how text from outside is turned into plain text of bounded length before it is shown.
 * Tables pair raw texts with what should be left after invisible, direction and control characters
 * are removed and blanks are joined. Further cases follow how line breaks are kept on request and
 * where long text is cut.
 */
#include "engine/text/outside_text.h"

#include <gtest/gtest.h>

#include "base/unicode.h"

namespace tessaly::engine {
namespace {

TEST(OutsideText, DropsWhatCouldHideOrTurnTheLineAndKeepsTagsAsText) {
  using namespace std::string_literals;
  // Strings and not pointers, because one text holds a NUL byte that would end it early. That text
  // is written in two pieces, or the "b" of "bell" would be read as part of the hex escape before
  // it.
  const struct {
    std::string text;
    std::string plain;
  } cases[] = {
      {"<size=500><color=red>BIG</color></size>", "<size=500><color=red>BIG</color></size>"},
      {"\u202Eevil\u202C name", "evil name"},
      {"\u2066a\u2069\u200Fb\u200E\u061Cc", "abc"},
      {"zero\u200Bwidth\u2060join\uFEFF", "zerowidthjoin"},
      {"nul\0and\x07"
       "bell\x1B[31m"s,
       "nulandbell[31m"},
      {"two\nlines\r\nand\ttab\u2028sep", "two lines and tab sep"},
      {"  \u00A0 spaced   out \n", "spaced out"},
      {"fox \U0001F98A and Zoë, محمد", "fox \U0001F98A and Zoë, محمد"},
      {"bad \xFF\xFE byte", "bad \uFFFD\uFFFD byte"},
      {"non\uFFFEchar\uFDD0", "nonchar"},
      {"", ""},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(PlainOutsideText(text), plain) << text;
}

TEST(OutsideText, KeepsLineBreaksForAPlaceOfSeveralLinesAsLineFeedsWithoutBlanksAround) {
  const struct {
    const char* text;
    const char* plain;
  } cases[] = {
      {"two\nlines", "two\nlines"},
      {"one\r\ntwo\rthree\u2028four\u2029five\u0085six", "one\ntwo\nthree\nfour\nfive\nsix"},
      {"trimmed \t\n  around", "trimmed\naround"},
      {"an empty line\n\nkept, more\n\n\n\njoined", "an empty line\n\nkept, more\n\njoined"},
      {"\n\n at the ends \n\n", "at the ends"},
      {"a\u202E\nb", "a\nb"},
  };
  for (const auto& [text, plain] : cases) {
    EXPECT_EQ(PlainOutsideText(text, kMostOutsideParagraphCharacters, OutsideLineBreaks::Kept), plain) << text;
  }
  // Line breaks count as characters, and the cut leaves none before its ellipsis.
  EXPECT_EQ(PlainOutsideText("ab\n\ncd", 6, OutsideLineBreaks::Kept), "ab\n\ncd");
  // Seven characters for a limit of six: five are kept and the ellipsis is the sixth.
  EXPECT_EQ(PlainOutsideText("ab\n\ncde", 6, OutsideLineBreaks::Kept), "ab\n\nc\u2026");
  // The first four characters end in two line breaks, which are dropped, so the result is shorter
  // than the limit.
  EXPECT_EQ(PlainOutsideText("ab\n\ncd", 5, OutsideLineBreaks::Kept), "ab\u2026");
}

TEST(OutsideText, CutsLongTextBehindAnEllipsisOfItsOwnCount) {
  EXPECT_EQ(PlainOutsideText("abcdef", 6), "abcdef");
  EXPECT_EQ(PlainOutsideText("abcdefg", 6), "abcde\u2026");
  // The cut falls after the blank, which is dropped before the ellipsis.
  EXPECT_EQ(PlainOutsideText("abcd efgh", 6), "abcd\u2026");
  // The limit counts whole characters, not the four bytes that each emoji takes.
  EXPECT_EQ(PlainOutsideText("\U0001F98A\U0001F98A\U0001F98A", 2), "\U0001F98A\u2026");
  // With no room at all, even the ellipsis is left out.
  EXPECT_EQ(PlainOutsideText("abc", 0), "");

  // A name of 10,000 characters with tags, an override, emoji and NUL bytes all through it.
  std::string name;
  // The length is given because the literal contains a NUL: 3 bytes of tag, 3 of override, 4 of
  // emoji, the NUL and 4 letters make 15.
  for (int part = 0; part < 1'000; ++part) name += std::string("<b>\u202E\U0001F98A\0xyzw", 15);
  const std::string plain = PlainOutsideText(name);
  // The result fills the limit exactly, with the ellipsis counted in.
  EXPECT_EQ(base::CharacterCount(plain), kMostOutsideCharacters);
  EXPECT_TRUE(plain.starts_with("<b>\U0001F98Axyzw<b>"));
  EXPECT_TRUE(plain.ends_with("\u2026"));
  EXPECT_EQ(plain.find('\0'), std::string::npos);
  EXPECT_EQ(plain.find("\u202E"), std::string::npos);
}

}  // namespace
}  // namespace tessaly::engine
