/*
 * Checks how a label measures, wraps, aligns, cuts, colours and draws its text. The fixture holds
 * one inactive label in a box of 400 by 200, and a test changes its text or settings and then
 * reads lines, sizes or mesh, with no frame run in between. Widths are mostly compared with other
 * measured widths and not with fixed numbers, so that few expectations depend on the font's own
 * measures. Tests that need glyphs beyond the default font load them from the system's font files.
 */
#include "engine/text/label.h"

#include "base/files.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/markup.h"
#include "engine/text/plain_text.h"
#include "support/engine/engine_test.h"
#include "support/engine/system_font.h"

namespace tessaly::engine {
namespace {

constexpr float kClose = 0.01f;

base::Bytes FontFile(const std::string& path) {
  return base::ToBytes(base::ReadTextFile("/usr/share/fonts/" + path));
}

/// An inactive label of size 20, so every measurement here is also one made while inactive.
class LabelTest : public test::EngineTest {
 protected:
  LabelTest() {
    test::UseSystemFont();
    node.SetActive(false);
    node.SetSize({400, 200});
    label.SetFontSize(20);
  }

  float WidthOf(std::string_view text) const { return label.PreferredSize(text).x; }
  std::vector<int> LineLengths() const {
    std::vector<int> lengths;
    for (const TextLine& line : label.Lines()) lengths.push_back(line.characterCount);
    return lengths;
  }
  /// Of the quad at that place among those drawn.
  const Vertex& Corner(std::size_t quad) { return label.GetMesh(1).vertices.at(quad * 4); }

  // Must stay above the label, whose initializer uses it. Both are made before the constructor
  // body chooses the font.
  Node& node = Node::Create("label");
  Label& label = node.AddComponent<Label>();
};

TEST_F(LabelTest, ADamagedFontGivesNoAsset) {
  const base::Bytes whole = FontFile("opentype/inter/Inter-Regular.otf");
  // Cuts the file to nothing, to its first bytes, to half, and to all but the last 100 bytes.
  for (const std::size_t size : {std::size_t{0}, std::size_t{20}, whole.size() / 2, whole.size() - 100}) {
    EXPECT_FALSE(Font::FromBytes({whole.begin(), whole.begin() + size})) << size;
  }
  EXPECT_FALSE(Font::FromBytes(base::Bytes(5000, 0)));
}

TEST_F(LabelTest, WrapsAtBlanksAndLineFeedsAndSplitsOnlyWordsThatAreTooLong) {
  label.SetText("one <b>two</b> thrée\nmmmmmmmm");
  // One unit more than the words need, so rounding cannot push "two" to the next line.
  node.SetSize({WidthOf("one two") + 1, 200});
  // The blank or line feed at a break counts for the line it ends, and tags count for none: "one
  // two " has 8 characters and "thrée" with its line feed 6. The eight letters without a blank are
  // split into 4 and 4.
  EXPECT_EQ(LineLengths(), (std::vector{8, 6, 4, 4}));
  EXPECT_EQ(label.Lines()[2].firstCharacter, 14);
  EXPECT_NEAR(label.PreferredHeight(), 4 * label.Lines()[0].height, kClose);

  label.SetLineSpacing(50);
  label.SetMargins({3, 4, 5, 6});
  // The preferred width includes the margins, so at this width only the line feed breaks the text.
  node.SetSize({label.PreferredWidth(), 200});
  EXPECT_EQ(LineLengths(), (std::vector{14, 8}));
  // A spacing of 50 adds half the font size of 20, which is 10, once between the two lines. The
  // other 10 is the top and bottom margins, 4 and 6.
  EXPECT_NEAR(label.PreferredHeight(), 2 * label.Lines()[0].height + 10 + 10, kClose);
}

TEST_F(LabelTest, ABalancedParagraphKeepsItsLineCountWithLinesOfAboutTheSameWidth) {
  struct Case {
    const char* text;
    /// The box is as wide as this, and a little more.
    const char* room;
    /// Whether greedy wrapping leaves a paragraph with a short line that balancing evens out; otherwise the lines
    /// stay as they are.
    bool evensOut;
  };
  const Case cases[] = {
      {"Win the levels along the trail, one after another.", "Win the levels along the trail, one after", true},
      {"Win the levels along the trail.", "Win the levels along the trail, one after", false},
      {"Each day of the calendar holds a new board. Win a day to mark it, and win seven days for the cup. Missed "
       "days can be played later on, from the calendar.",
       "Each day of the calendar holds a new board.", true},
      {"Supercalifragilisticexpialidocious", "Supercalifragilistic", false},
      {"Go!\nWin the levels along the trail, one after another.\nGood luck, explorer!",
       "Win the levels along the trail, one after", true},
  };
  // The shortest line of a paragraph of several lines, as a share of its widest.
  const auto evenness = [this](const std::vector<TextLine>& lines) {
    const std::u32string characters = label.VisibleCharacters();
    float least = 1;
    for (std::size_t start = 0, end = 0; start < lines.size(); start = end) {
      float shortest = TextGraphic::kUnbounded;
      float widest = 0;
      for (end = start; end < lines.size();) {
        const TextLine& line = lines[end++];
        shortest = std::min(shortest, line.width);
        widest = std::max(widest, line.width);
        // A paragraph ends with the line whose last character is a line feed, or with the last
        // line. This reads that character, so each line must hold at least one.
        if (characters[line.firstCharacter + line.characterCount - 1] == '\n') break;
      }
      // A paragraph of one line has nothing to balance and is left out.
      if (end - start > 1) least = std::min(least, shortest / widest);
    }
    return least;
  };
  for (const auto& [text, room, evensOut] : cases) {
    SCOPED_TRACE(text);
    label.SetText(text);
    node.SetSize({WidthOf(room) + 1, 200});
    label.SetBalanced(false);
    // A copy, because balancing lays the same label out again.
    const std::vector<TextLine> greedy = label.Lines();
    const float height = label.PreferredHeight();
    label.SetBalanced(true);
    const std::vector<TextLine>& balanced = label.Lines();
    // Stops here on a mismatch, since the loop below uses the same index for both lists.
    ASSERT_EQ(balanced.size(), greedy.size());
    EXPECT_NEAR(label.PreferredHeight(), height, kClose);
    if (evensOut) {
      EXPECT_LT(evenness(greedy), 0.5f);
      EXPECT_GT(evenness(balanced), 0.8f);
    } else {
      for (std::size_t i = 0; i < greedy.size(); ++i) EXPECT_EQ(balanced[i].characterCount, greedy[i].characterCount);
    }
  }
}

TEST_F(LabelTest, KerningSpacingAndWeightChangeWidths) {
  // Kerning pulls the pair together, so it is narrower than its two letters apart.
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
  // At size 20, -0.1em is -2, and it applies after each of the three letters inside the tag.
  EXPECT_NEAR(WidthOf("<cspace=-0.1em>HHH</cspace>H"), WidthOf("HHHH") - 6, kClose);
  // Half an em is 10, and the plain 3 adds to it. The colour tag takes no width.
  EXPECT_NEAR(WidthOf("H<space=0.5em><space=3><color=red>H"), WidthOf("HH") + 13, kClose);
  EXPECT_NEAR(WidthOf("<size=40>H</size>H"), 3 * WidthOf("H"), kClose);
  Font::Default()->SetBold(Font::FromBytes(FontFile("opentype/inter/Inter-Bold.otf")));
  EXPECT_GT(WidthOf("<b>word</b>"), WidthOf("word") + 1);

  auto& plain = Node::Create("plain").AddComponent<PlainText>();
  plain.SetMarkup(false);
  // With markup off, the width is the exact sum of the advances: no kerning, and the tag's
  // characters count like any others.
  EXPECT_EQ(plain.PreferredSize("AV<b>").x,
            plain.Advance('A') + plain.Advance('V') + plain.Advance('<') + plain.Advance('b') + plain.Advance('>'));
}

TEST_F(LabelTest, TagsColourGlyphsAndSpritesAcrossLines) {
  label.SetSprites({Sprite::Create(CreateAsset<Texture>(8, 4))});
  // Blue, so that a glyph outside every colour tag can be told from the tagged ones.
  label.SetColor({0, 0, 1, 1});
  label.SetText(
      "<color=red>a\n<color=#00FF0080>b</color>c</color><alpha=#40>d<alpha=#FF><sprite=0 color=#2e86ed><sprite=7>");
  // Five quads: a, b, c, d and sprite 0. The line feed draws nothing, and neither does sprite 7,
  // as only one sprite is set. Closing the inner tag brings red back for c, and d has the label's
  // blue with an alpha of hex 40, which is 64.
  const Color32 colors[] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {255, 0, 0, 255}, {0, 0, 255, 64}, {46, 134, 237, 255}};
  ASSERT_EQ(label.GetMesh(1).vertices.size(), 4 * std::size(colors));
  for (std::size_t quad = 0; quad < std::size(colors); ++quad) EXPECT_EQ(Corner(quad).color, colors[quad]) << quad;
  EXPECT_NEAR(WidthOf("<sprite=0>"), 36, kClose);

  label.SetText("1 < 2 <x> <color=nope></b><b");
  // Unknown tags, a bad colour and an unfinished tag stay as text, while a closing tag with
  // nothing to close disappears.
  EXPECT_TRUE(label.VisibleCharacters() == U"1 < 2 <x> <color=nope><b");
}

TEST_F(LabelTest, AlignsInsideItsMarginsAndFindsCaretPlaces) {
  label.SetText("ab\ncd");
  label.SetMargins({10, 20, 30, 40});
  label.SetAlignment(TextAlignment::TopLeft);
  // Margins go left, top, right, bottom. The box spans -200 to 200 and -100 to 100, so the text
  // starts at -200 + 10 and 100 - 20.
  EXPECT_LT(Distance(label.CaretRect(0).Max(), {-190, 80}), kClose);
  label.SetAlignment(TextAlignment::BottomRight);
  EXPECT_LT(Distance(label.CaretRect(5).Min(), {170, -60}), kClose);
  for (int index = 0; index <= 5; ++index) EXPECT_EQ(label.CaretIndexAt(label.CaretRect(index).Center()), index);
  // A point far above and to the right falls to the end of the first line, before its line feed.
  EXPECT_EQ(label.CaretIndexAt({999, 999}), 2);
}

TEST_F(LabelTest, AutoSizePicksTheLargestSizeThatFitsWithinItsLimits) {
  label.SetText("Tournament");
  label.SetAutoSized(true);
  const float width = label.PreferredWidth();
  // Three quarters of the width gives 15 of 20. A tenth would give 2, which the lower limit raises
  // to 10, and twice the width does not go past 20.
  const std::pair<float, float> sizeForShare[] = {{2, 20}, {0.75f, 15}, {0.1f, 10}};
  for (const auto& [share, size] : sizeForShare) {
    node.SetSize({width * share, 200});
    EXPECT_EQ(label.FittedFontSize(), size);
  }
}

TEST_F(LabelTest, CutsOffWhatDoesNotFit) {
  label.SetText("one two three");
  node.SetSize({WidthOf("one two") + 1, 30});
  // The box has room for one line, but by default the second is kept all the same.
  EXPECT_EQ(LineLengths(), (std::vector{8, 5}));
  label.SetOverflow(TextOverflow::Truncate);
  // Seven and not eight: the blank at the cut is dropped too.
  EXPECT_EQ(LineLengths(), std::vector{7});
  label.SetOverflow(TextOverflow::Ellipsis);
  for (const bool wraps : {true, false}) {
    label.SetWrapping(wraps);
    EXPECT_TRUE(label.IsTruncated());
    EXPECT_NEAR(label.Lines().back().width, WidthOf("one t") + WidthOf("…"), kClose);
  }
}

TEST_F(LabelTest, RightToLeftUsesTheFallbackFontAndKeepsNumbersReadable) {
  // Measured before there is a fallback, so this is the width of what stands in for a missing
  // glyph.
  const float missingWidth = WidthOf("\uFE8D");
  Font::Default()->SetFallbacks({Font::FromBytes(FontFile("truetype/noto/NotoSansArabic-Regular.ttf"))});
  EXPECT_LT(WidthOf("\uFE8D"), missingWidth);

  label.SetText("\uFE91\uFE96 12");
  EXPECT_LT(Corner(0).position.x, Corner(1).position.x);
  label.SetRightToLeft(true);
  EXPECT_GT(Corner(0).position.x, Corner(1).position.x);
  EXPECT_GT(Corner(1).position.x, Corner(3).position.x);
  // The blank has no quad, so quads 2 and 3 are the digits. From the right come both letters, then
  // 2, then 1, and the number still reads 12 from the left.
  EXPECT_GT(Corner(3).position.x, Corner(2).position.x);
}

TEST_F(LabelTest, AnAnimatedScaleRasterisesOnlyAFewSizesAndNeverMagnifies) {
  label.SetText("H");
  for (float density = 1; density < 4; density += 0.01f) {
    const Mesh& mesh = label.GetMesh(density);
    const float pixels = (mesh.vertices[1].position.y - mesh.vertices[0].position.y) * density;
    const float texels = (mesh.vertices[1].uv.y - mesh.vertices[0].uv.y) * mesh.runs[0].texture->Height();
    // The ratio stays between 1.45 and 2.15 texels for each pixel, so a glyph is always drawn
    // smaller than it was rasterised.
    ASSERT_NEAR(texels / pixels, 1.8f, 0.35f) << density;
  }
  // About 300 densities must share at most six rasterised sizes of the one letter.
  EXPECT_LE(System<GlyphAtlas>().GlyphCount(), 6u);
}

TEST_F(LabelTest, SurvivesItsFontBeingUnloadedAndTheAtlasStartingAnew) {
  label.SetText("H");
  const base::Ref<Texture> page = label.GetMesh(1).runs.at(0).texture;
  // Asks for 1,199 large glyphs, enough to make the atlas give up its first page.
  for (GlyphId glyph = 1; glyph < 1200; ++glyph) System<GlyphAtlas>().Get(*Font::Default()->Face(), glyph, 304);
  Destroy(Font::Default());
  RunFrames();
  EXPECT_TRUE(label.GetMesh(1).runs.at(0).texture);
  // The old page is gone, so the mesh above must have been built anew with another texture.
  EXPECT_FALSE(page);
}

TEST_F(LabelTest, LaysOutFiftyThousandCharacters) {
  std::string text;
  for (int word = 0; word < 10'000; ++word) text += "word ";
  label.SetText(text);
  node.SetSize({WidthOf("word word word word"), 200});
  // 10,000 words at four to a line.
  EXPECT_EQ(label.Lines().size(), 2500u);
  // Blanks have no quad, so 40,000 letters give four vertices each.
  EXPECT_EQ(label.GetMesh(1).vertices.size(), 160'000u);
}

TEST_F(LabelTest, LaysOutOnlyTheStartOfATextBeyondAnyScreen) {
  // Ten megabytes on one line, as a damaged title might bring: what is laid out and drawn stays bounded.
  label.SetWrapping(false);
  label.SetOverflow(TextOverflow::Ellipsis);
  label.SetText(std::string(10'000'000, 'w'));
  EXPECT_EQ(label.CharacterCount(), static_cast<int>(kMostTextCharacters));
  EXPECT_EQ(label.VisibleCharacters().back(), U'\u2026');
  EXPECT_TRUE(label.IsTruncated());
  // Fewer than 50 quads, because the ellipsis cuts the line at the width of the box.
  EXPECT_LT(label.GetMesh(1).vertices.size(), 200u);

  // Bytes of tags that show nothing count towards the bound too.
  std::string tags;
  for (int tag = 0; tag < 1'000'000; ++tag) tags += "<b></b>";
  label.SetText(tags + "tail");
  // The tags alone are seven million bytes, so the bound is reached before "tail".
  EXPECT_EQ(label.CharacterCount(), 0);
  // With its markup off, a text's tags are characters like any other.
  label.SetMarkup(false);
  label.SetText("<color=red>BIG</color>");
  EXPECT_EQ(label.VisibleCharacters(), U"<color=red>BIG</color>");
  EXPECT_EQ(label.PreferredSize("<b>x</b>").x, WidthOf("<b>x</b>"));
}

TEST_F(LabelTest, MeasuresOneLineAtItsSmallestSize) {
  const float atTwenty = label.SmallestLineWidth("Harbour Fog");
  EXPECT_NEAR(atTwenty, WidthOf("Harbour Fog"), kClose);
  label.SetAutoSized(true);
  label.SetMinFontSize(10);
  // The smallest size, 10, is half of 20. The wider tolerance allows for widths that do not scale
  // exactly.
  EXPECT_NEAR(label.SmallestLineWidth("Harbour Fog"), atTwenty / 2, 1);
  label.SetMargins({10, 10, 30, 0});
  // The box's 400 less the left margin of 10 and the right one of 30.
  EXPECT_NEAR(label.LineRoom(), 360, kClose);
}

}  // namespace
}  // namespace tessaly::engine
