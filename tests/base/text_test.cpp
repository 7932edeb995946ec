/*
 * Checks the text helpers at their edges: formatting, number parsing, splitting, Unicode
 * conversion and regular expressions. Strings are UTF-8 here, so many cases use characters of two
 * or four bytes to tell bytes, UTF-16 units and characters apart.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/regex.h"
#include "base/strings.h"
#include "base/unicode.h"

namespace tessaly::base {
namespace {

using testing::ElementsAre;

TEST(Format, FillsPlaceholders) {
  EXPECT_EQ(Format("{{\"{1}\": {0}}}", 7, "a"), "{\"a\": 7}");
  EXPECT_EQ(Format("{0:00} {0:D3} {1:X2} {2:00} {3:00}", 5, std::uint8_t{10}, -5, 0), "05 005 0A -05 00");
  // 1.125 is exact in binary, so 1.13 shows a tie rounding away from zero; -0.01 rounds to zero
  // and loses its sign.
  EXPECT_EQ(Format("{0:0.00} {0:0.#} {1:F0} {2:N} {3:F1}", 1.125, 2.5f, 1234567, -0.01), "1.13 1.1 3 1,234,567.00 0.0");
  // Width counts characters: é has two bytes but still gets two spaces to fill three places.
  EXPECT_EQ(Format("[{0,3}|{0,-3}] {1} {2} {3}", "é", true, 0.1f, UINT64_MAX),
            "[  é|é  ] True 0.1 18446744073709551615");
}

TEST(Format, LeavesBrokenPlaceholdersAlone) {
  for (const char* pattern : {"{", "}", "{}", "{1}", "{-1}", "{x}", "{0", "{0,99999999}"}) {
    EXPECT_EQ(Format(pattern, 1), pattern);
  }
  EXPECT_EQ(Format("{0:D999999999}", 1), "1");
}

TEST(Numbers, ParseWholeTextsThatFit) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseDouble("-1.5e2"), -150);
  for (const char* bad : {"", "+", "+-1", "1x", "1.0", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"1,5", "nan", "inf", "1e999"}) EXPECT_FALSE(ParseDouble(bad)) << bad;
  EXPECT_EQ(SaturatingCast<std::int64_t>(1e19), INT64_MAX);
}

TEST(Strings, SplitJoinAndTrimAtTheEdges) {
  EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
  EXPECT_THAT(SplitAny("a\r\nb", "\r\n", EmptyParts::Skip), ElementsAre("a", "b"));
  // Inserted text is not searched again, or this would not end.
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(Trim(" \t\n"), "");
  EXPECT_EQ(ToHex(*FromHex("00Ff")), "00ff");
  EXPECT_FALSE(FromHex("0g"));
}

TEST(Unicode, NeverCutsInsideACharacter) {
  const std::string text = "aé😀z";
  // The emoji takes two UTF-16 units, so a limit of 3 falls inside it and the cut moves back to 2.
  EXPECT_EQ(CutToUtf16Length(text, 3), "aé");
  EXPECT_EQ(CutToCharacters(text, 3), "aé😀");
  EXPECT_EQ(ToUtf16(text), u"aé😀z");
  EXPECT_EQ(ToUtf8(ToUtf32(text)), text);
  EXPECT_EQ(ToUtf32("a\xF0\x9F"), U"a\uFFFD");
  // C0 80 is an overlong form of NUL, which UTF-8 forbids.
  EXPECT_FALSE(IsValidUtf8("\xC0\x80"));
}

TEST(Unicode, FindsAMalformedSequenceAfterAnyRunOfAscii) {
  // Lengths 0 to 17 put the bad bytes at each offset within 8 and 16 byte blocks and just past
  // them, where a check that skips ASCII by blocks could miss them.
  for (std::size_t run = 0; run <= 17; ++run) {
    const std::string ascii(run, 'a');
    EXPECT_TRUE(IsValidUtf8(ascii + "é" + ascii)) << run;
    EXPECT_FALSE(IsValidUtf8(ascii + "\xC0\x80" + ascii)) << run;
    EXPECT_FALSE(IsValidUtf8(ascii + "\xE2\x82")) << run;
  }
}

TEST(Unicode, MapsCaseByLanguage) {
  EXPECT_EQ(ToUpper("iß"), "ISS");
  EXPECT_EQ(ToUpper("i", "tr"), "İ");
  EXPECT_EQ(ToUpperInvariant("éß"), "Éß");
}

TEST(Regex, FindsGroupsByByteOffset) {
  const Regex pair(R"((?<key>\w+)=(?<value>\d+)?)");
  const auto matches = pair.FindAll("é é=1 b=");
  ASSERT_EQ(matches.size(), 2u);
  // é takes two bytes and the space one, so the match starts at byte 3.
  EXPECT_EQ(matches[0].Offset(), 3u);
  EXPECT_EQ(matches[0].Group("key"), "é");
  EXPECT_FALSE(matches[1].Group("value"));
  EXPECT_FALSE(matches[1].Group("other"));
  // The replacement is literal text: $1 does not stand for a group.
  EXPECT_EQ(pair.Replace("é é=1 b=!", "$1"), "é $1 $1!");
  EXPECT_THROW(Regex("("), FormatError);
}

}  // namespace
}  // namespace tessaly::base
