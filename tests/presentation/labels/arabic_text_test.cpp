/*
 * Checks the reordering that Arabic text needs when it is drawn from left to right.
 * ArabicTaggedString turns the tagged runs of a paragraph round, and TextLabelExt breaks a label's
 * text into lines and puts them in reading order. The line tests depend on the box size, which
 * decides how many words fit on a line.
 */
#include "base/strings.h"
#include "engine/text/label.h"
#include "presentation/arabic/arabic_fixer.h"
#include "presentation/arabic/arabic_tagged_string.h"
#include "presentation/arabic/text_label_ext.h"
#include "support/presentation/presentation_test.h"

namespace tessaly::presentation {
namespace {

TEST(ArabicTags, RunsTurnRoundInsideTheirTagsAndParagraphs) {
  // Runs swap places but keep their tags. Of nested tags only the inner one stays, a tag that
  // spans a line break is closed and opened again, and a lone bracket is plain text.
  const std::pair<const char*, const char*> cases[] = {
      {"a<b>b</b><i>c</i>", "<i>c</i><b>b</b>a"},
      {"<b><i>a</i></b>b", "b<i>a</i>"},
      {"a > b", "a > b"},
      {"a<b>b\nc</b>d", "<b>b</b>a\nd<b>c</b>"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ArabicTaggedString(text).ConstructLtr(), expected);
  EXPECT_EQ(ArabicTaggedString("a<b>b</b>").ConstructRtl(), "a<b>b</b>");
  // The list names the tags to drop: "b>" removes the opening and the closing one, while the
  // unknown tag stays. The 9 reaches past the single letter and is cut.
  EXPECT_EQ(ArabicTaggedString("<b>a</b><x>", {"b>"}).Substring(0, 9, false), "a<x>");
}

TEST(ArabicTags, RangesCountShapedCharacters) {
  // Lam and alef become one letter.
  ArabicTaggedString text("<b>سلام</b>12");
  text.ApplyAndSplitLtr();
  // The four letters shape into three, and the two digits make five characters, so the last index
  // is 4. The digits come first after the turn, so a range from 1 begins at "2".
  EXPECT_EQ(text.Parts().back().EndIndex, 4);
  EXPECT_EQ(text.Substring(1, 9, true), "2<b>" + ArabicFixer::Fix("سلام") + "</b>");
}

class ArabicLines : public test::PresentationTest {
 protected:
  /// One word of three letters fits on a line, and only one line fits.
  ArabicLines() {
    label.GetNode().SetSize({45, 20});
    label.SetOverflow(engine::TextOverflow::Truncate);
  }

  // Breaking may leave blanks at the line ends, so only letters, tags and line breaks are
  // compared.
  std::string TextWithoutBlanks() const { return base::ReplaceAll(label.Text(), " ", ""); }

  engine::Label& label = engine::Node::Create("label").AddComponent<engine::Label>();
};

TEST_F(ArabicLines, LinesTurnRoundWithinEachParagraph) {
  const std::pair<const char*, const char*> cases[] = {
      {"aaa", "aaa"},
      {"aaa\nbbb", "aaa\nbbb"},
      {"aaa bbb ccc", "ccc\nbbb\naaa"},
      {"aaa bbb\nccc ddd", "bbb\naaa\nddd\nccc"},
      {"aaa bbb\n\nccc\n", "bbb\naaa\n\nccc\n"},
  };
  for (const auto& [text, expected] : cases) {
    // The result tells whether the text was changed; "aaa" on its own gives false.
    EXPECT_EQ(TextLabelExt::FixArabicLines(label, true, text), std::string(text) != expected);
    EXPECT_EQ(TextWithoutBlanks(), expected);
    // All lines were found although the box shows only one, and the label's overflow setting is as
    // before.
    EXPECT_EQ(label.Overflow(), engine::TextOverflow::Truncate);
  }
  EXPECT_FALSE(TextLabelExt::FixArabicLines(label, false, "aaa bbb"));
}

TEST_F(ArabicLines, AWrappedParagraphBreaksIntoLinesOfAboutTheSameWidth) {
  // Room for three words a line: greedily, the last words of the visual order would be left alone on a line, and that
  // line is the first of the paragraph in reading order.
  label.GetNode().SetSize({125, 80});
  // Four words split two and two rather than three and one; seven split three, two and two. The
  // later words stand on top, because the visual order ends where reading begins.
  const std::pair<const char*, const char*> cases[] = {
      {"aaa bbb ccc ddd", "cccddd\naaabbb"},
      {"aaa bbb ccc ddd eee", "dddeee\naaabbbccc"},
      {"aaa bbb ccc ddd eee fff ggg", "eeefffggg\ncccddd\naaabbb"},
      {"aaa bbb ccc", "aaabbbccc"},
      {"aaa bbb ccc ddd\nx", "cccddd\naaabbb\nx"},
  };
  for (const auto& [text, expected] : cases) {
    TextLabelExt::FixArabicLines(label, true, text);
    EXPECT_EQ(TextWithoutBlanks(), expected) << text;
  }
}

TEST_F(ArabicLines, EachLineKeepsItsTags) {
  label.SetText("<i>aaa bbb</i>");
  EXPECT_TRUE(TextLabelExt::FixArabicLinesTagged(label));
  // The tag spanned both words, so it is closed and opened again on each line.
  EXPECT_EQ(TextWithoutBlanks(), "<i>bbb</i>\n<i>aaa</i>");
}

}  // namespace
}  // namespace tessaly::presentation
