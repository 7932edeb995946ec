#include <algorithm>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/unicode.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "support/engine/engine_test.h"
#include "support/engine/seen_lines.h"
#include "support/engine/system_font.h"

namespace tessaly::engine {
namespace {

constexpr char32_t kEllipsis = U'\u2026';

/// Text in any script given in its logical order, laid out with each line ordered by its scripts.
class ReadingOrderTest : public test::EngineTest {
 protected:
  ReadingOrderTest() {
    test::UseSystemFont();
    const auto fallback = [](const char* file) {
      return Font::FromBytes(base::ToBytes(base::ReadTextFile(std::string("/usr/share/fonts/truetype/noto/") + file)));
    };
    Font::Default()->SetFallbacks({fallback("NotoSansHebrew-Regular.ttf"), fallback("NotoSansArabic-Regular.ttf")});
    style.size = 20;
    style.alignment = TextAlignment::TopLeft;
    style.ordersByScript = true;
  }

  TextLayout LayOut(std::u32string_view text, Vec2 box) const {
    return LayOutText(ParseMarkup(base::ToUtf8(text), /*readsTags=*/false), style, box);
  }
  float WidthOf(std::u32string_view text) const { return LayOut(text, {1e6f, 1e6f}).size.x; }

  std::vector<std::u32string> Seen(std::u32string_view text, const TextLayout& layout) const {
    return test::SeenLines(layout, text);
  }

  TextStyle style;
};

// One line each, wide enough. The paragraph takes the way of its first letter that has one, whatever comes before it.
TEST_F(ReadingOrderTest, EachLineStandsInTheOrderOfItsScriptsInTheWayOfItsParagraph) {
  const struct {
    std::u32string text;
    std::vector<std::u32string> seen;
  } cases[] = {
      {U"Spring \u05D7\u05D2 \u05D4\u05D0\u05D5\u05E8\u05D5\u05EA 2025",
       {U"Spring 2025 \u05EA\u05D5\u05E8\u05D5\u05D0\u05D4 \u05D2\u05D7"}},
      {U"\u05D7\u05D2 Spring 2025 \u05D0\u05D5\u05E8", {U"\u05E8\u05D5\u05D0 Spring 2025 \u05D2\u05D7"}},
      {U"12 \u05D0\u05D1 cd", {U"cd \u05D1\u05D0 12"}},
      {U"\u0639\u0644\u064A 42 x", {U"x 42 \u064A\u0644\u0639"}},
      // Brackets read from the right stand reversed, and their glyphs face the other way.
      {U"\u05D0 (\u05D1)", {U")\u05D1( \u05D0"}},
      {U"ab\n\u05D0\u05D1 cd\n42", {U"ab", U"cd \u05D1\u05D0", U"42"}},
      {U"...", {U"..."}},
  };
  for (const auto& [text, seen] : cases) {
    const TextLayout layout = LayOut(text, {400, 400});
    EXPECT_EQ(Seen(text, layout), seen) << base::ToUtf8(text);
    EXPECT_FALSE(layout.isTruncated) << base::ToUtf8(text);
  }
}

// The lines are broken on the logical text, so that a right-to-left run that does not fit goes on with its next word,
// on the next line, at that line's start.
TEST_F(ReadingOrderTest, ALineBreaksInsideARunOfTheOtherWayWhereItsReadingGoesOn) {
  const std::u32string inLatin = U"ab \u05D0\u05D1\u05D2 \u05D3\u05D4\u05D5 \u05D6\u05D7\u05D8 cd";
  const std::u32string inHebrew = U"\u05D0\u05D1\u05D2 ab cd ef \u05D3\u05D4";
  const struct {
    std::u32string text;
    std::u32string firstLine;
    std::vector<std::u32string> seen;
  } cases[] = {
      {inLatin,
       U"ab \u05D0\u05D1\u05D2 \u05D3\u05D4\u05D5",
       {U"ab \u05D5\u05D4\u05D3 \u05D2\u05D1\u05D0", U"\u05D8\u05D7\u05D6 cd"}},
      {inHebrew, U"\u05D0\u05D1\u05D2 ab cd", {U"ab cd \u05D2\u05D1\u05D0", U"\u05D4\u05D3 ef"}},
  };
  for (const auto& [text, firstLine, seen] : cases) {
    const float width = WidthOf(firstLine) + 1;
    ASSERT_LT(width, WidthOf(text.substr(0, firstLine.size() + 4)));
    EXPECT_EQ(Seen(text, LayOut(text, {width, 400})), seen) << base::ToUtf8(text);
  }
}

// A paragraph too long for its box keeps the lines that the box holds, the last one ending at its logical end with an
// ellipsis, which on a line that runs from the right is its left end.
TEST_F(ReadingOrderTest, ACutParagraphEndsWithAnEllipsisWhereItsLastLineEnds) {
  style.overflow = TextOverflow::Ellipsis;
  std::u32string hebrew;
  for (int word = 0; word < 40; ++word) hebrew += U"\u05D0\u05D1\u05D2 ";
  const struct {
    std::u32string text;
    bool endsOnTheLeft;
  } cases[] = {
      {hebrew + U"end", true},
      // A line that runs from the right ends on its left, whatever its last run.
      {U"\u05D0 Spring and more Latin words that run on and on and on", true},
      // And one that runs from the left on its right.
      {U"Spring " + hebrew, false},
  };
  for (const auto& [text, endsOnTheLeft] : cases) {
    const float lineHeight = LayOut(U"x", {400, 400}).size.y;
    const TextLayout layout = LayOut(text, {150, lineHeight * 2.5f});
    ASSERT_TRUE(layout.isTruncated) << base::ToUtf8(text);
    const std::vector<std::u32string> seen = Seen(text, layout);
    ASSERT_EQ(seen.size(), 2u) << base::ToUtf8(text);
    EXPECT_TRUE(endsOnTheLeft ? seen.back().starts_with(kEllipsis) : seen.back().ends_with(kEllipsis))
        << base::ToUtf8(seen.back());
    EXPECT_EQ(std::ranges::count(seen.back(), kEllipsis), 1) << base::ToUtf8(seen.back());
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 150.01f);
    for (const TextGlyph& glyph : layout.glyphs) {
      EXPECT_TRUE(glyph.isBlank || (glyph.x >= -0.01f && glyph.x + glyph.advance <= 150.01f)) << base::ToUtf8(text);
    }
  }
  // The same text from the left, the ellipsis on its right.
  const std::u32string latin = U"one two three four five six seven eight nine ten eleven twelve";
  const std::vector<std::u32string> seen = Seen(latin, LayOut(latin, {150, LayOut(U"x", {400, 400}).size.y * 1.5f}));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].starts_with(U"one") && seen[0].ends_with(kEllipsis)) << base::ToUtf8(seen[0]);
}

// Without the setting, a line keeps the order that it is given in, as text already put in its visual order needs.
TEST_F(ReadingOrderTest, TextGivenInItsVisualOrderKeepsIt) {
  style.ordersByScript = false;
  const std::u32string text = U"ab \u05D2\u05D1\u05D0 cd";
  EXPECT_EQ(Seen(text, LayOut(text, {400, 400})), std::vector<std::u32string>{text});
}

}  // namespace
}  // namespace tessaly::engine
