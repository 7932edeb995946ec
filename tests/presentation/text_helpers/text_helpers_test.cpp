#include "presentation/arabic/arabic_fixer.h"

#include <string>
#include <string_view>
#include <type_traits>

#include "base/format.h"
#include "base/unicode.h"
#include "engine/layout/fitters.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/outside_text.h"
#include "presentation/text_helpers/counter_text.h"
#include "presentation/text_helpers/highlight_markup.h"
#include "presentation/text_helpers/outside_text.h"
#include "presentation/text_helpers/shown_format.h"
#include "support/engine/seen_lines.h"
#include "support/presentation/presentation_test.h"

namespace tessaly::presentation {
namespace {

using Unit = CounterValue::Unit;

TEST(CounterText, CutsToOneDecimalOfThousandsOrMillions) {
  const struct {
    int amount;
    CounterValue value;
    const char* text;
  } cases[] = {
      {-1500, {-1500, 0, Unit::None}, "-1500"},    {0, {0, 0, Unit::None}, "0"},
      {999, {999, 0, Unit::None}, "999"},          {1'000, {1, 0, Unit::Thousands}, "1K"},
      {1'250, {1, 2, Unit::Thousands}, "1,2K"},    {1'999, {1, 9, Unit::Thousands}, "1,9K"},
      {2'000, {2, 0, Unit::Thousands}, "2K"},      {999'999, {999, 9, Unit::Thousands}, "999,9K"},
      {1'000'000, {1, 0, Unit::Millions}, "1M"},   {1'000'999, {1, 0, Unit::Millions}, "1M"},
      {2'500'000, {2, 5, Unit::Millions}, "2,5M"}, {12'345'678, {12, 3, Unit::Millions}, "12,3M"},
  };
  const CounterTexts texts{"{0}{1}{2}", "K", "M"};
  for (const auto& [amount, value, text] : cases) {
    EXPECT_EQ(SplitCounter(amount), value) << amount;
    EXPECT_EQ(WriteCounter(amount, false, texts, ","), text) << amount;
  }
  EXPECT_EQ(WriteCounter(1'250, true, texts, "."), "+1.2K");
  EXPECT_EQ(WriteCounter(7, true, {"x{1} {2}{0}", "K", "M"}, "."), "x7 +");
}

TEST(HighlightMarkup, TurnsEachMarkedRunIntoTagsAndLeavesLoneMarkers) {
  EXPECT_EQ(ColorTag(engine::Color::Rgb(0x2E86ED)), "<color=#2E86ED>");
  EXPECT_EQ(ColorTag({0.999f, 0.5f, 0, 1}), "<color=#FE7F00>");
  EXPECT_EQ(AlphaTag(0.6f), "<alpha=#99>");

  const auto marked = SplitMarked("Play <c_desc_h>{0} games</c_desc_h> to rank", "c_desc_h");
  ASSERT_TRUE(marked);
  EXPECT_EQ(marked->before, "Play ");
  EXPECT_EQ(marked->inside, "{0} games");
  EXPECT_EQ(marked->after, " to rank");
  EXPECT_FALSE(SplitMarked("</c_desc_h>late <c_desc_h>open", "c_desc_h"));
  EXPECT_FALSE(SplitMarked("no markers", "c_desc_h"));

  const struct {
    const char* text;
    const char* result;
  } cases[] = {
      {"Play <h>3</h> of <h>5</h>!", "Play [3] of [5]!"},
      {"plain", "plain"},
      {"<h>open only", "<h>open only"},
      {"a <h>b</h> c <h>d", "a [b] c <h>d"},
      {"</h>x<h>y</h>", "</h>x[y]"},
  };
  for (const auto& [text, result] : cases) EXPECT_EQ(ReplaceMarkers(text, "h", "[", "]"), result) << text;
}

class ShownFormat : public test::PresentationTest {};

TEST_F(ShownFormat, FillsBeforeShapingSoDigitsFollowTheLanguage) {
  auto& texts = Localization();
  EXPECT_EQ(TranslateShown(texts, "common_level"), "Level");
  EXPECT_EQ(FormatShown(texts, "{0} of {1}", 3, 12), "3 of 12");

  texts.SetLanguage("ar");
  ASSERT_TRUE(texts.IsArabic());
  const std::string pattern = texts.GetValueByKey("common_level") + " {0}";
  EXPECT_EQ(FormatShown(texts, pattern, 12),
            ArabicFixer::Fix(texts.GetValueByKey("common_level") + " 12", false, texts.UseHindu()));

  texts.SetLanguage("de");
  EXPECT_EQ(WriteCounter(1'250, false, {"{0}{1}{2}", "K", "M"}, texts), "1,2K");
}

}  // namespace
}  // namespace tessaly::presentation

namespace tessaly::presentation {
namespace {

// Text from outside reaches a label through `ShowOutsideText` alone: nothing turns it into a plain string that a
// label's own setter, a format's value or a string would take, and only the readers that its header names read it as it
// came. Each of these fails to compile once a road around it opens.
template <class T>
concept SetOnALabel = requires(engine::TextGraphic& label, const T& text) {
  label.SetText(text);
};
template <class T>
concept ReadAsItCame = requires(const T& text) {
  text.AsReceived({});
};
static_assert(!SetOnALabel<OutsideText>);
static_assert(!std::is_convertible_v<const OutsideText&, std::string>);
static_assert(!std::is_constructible_v<std::string, const OutsideText&>);
static_assert(!std::is_constructible_v<std::string_view, const OutsideText&>);
static_assert(!std::is_constructible_v<base::FormatArg, const OutsideText&>);
static_assert(!ReadAsItCame<OutsideText>);
static_assert(!std::is_default_constructible_v<OutsideTextReader>);
// What it is filled or cleaned into is a text from outside still.
static_assert(std::is_same_v<decltype(OutsideText().Format(1)), OutsideText>);
static_assert(std::is_same_v<decltype(OutsideText().WithoutMarkers("m")), OutsideText>);

class OutsideTextTest : public test::PresentationTest {
 protected:
  OutsideTextTest() {
    node.SetActive(false);
    node.SetSize({200, 40});
    label.SetFontSize(20);
    label.SetWrapping(false);
    label.SetOverflow(engine::TextOverflow::Ellipsis);
  }

  engine::Node& node = engine::Node::Create("name");
  engine::Label& label = node.AddComponent<engine::Label>();
};

TEST_F(OutsideTextTest, ShowsTagsAsTextAndCutsInReadingOrderToTheBox) {
  label.SetText("<b>set</b>");
  ASSERT_TRUE(label.HasMarkup());
  ShowOutsideText(label, "<b>Ann</b>\u202E", nullptr);
  EXPECT_FALSE(label.HasMarkup());
  EXPECT_EQ(label.Text(), "<b>Ann</b>");

  std::string name = "\u202E<size=500>";
  for (int word = 0; word < 2'000; ++word) name += std::string("BIG \0\U0001F98A ", 10);
  ShowOutsideText(label, name, nullptr);
  EXPECT_TRUE(label.Text().starts_with("<size=500>BIG"));
  EXPECT_TRUE(label.Text().ends_with("\u2026"));
  EXPECT_LE(label.PreferredWidth(), 200.01f);
  // The label's own overflow has nothing left to cut, and a longer start would not have fitted.
  EXPECT_FALSE(label.IsTruncated());
  const std::u32string plain = base::ToUtf32(engine::PlainOutsideText(name));
  const std::size_t kept = label.VisibleCharacters().size() - 1;
  EXPECT_GT(label.SmallestLineWidth(base::ToUtf8(std::u32string_view(plain).substr(0, kept + 2)) + "\u2026"), 200);

  // An auto-sized label is cut at its least size, to which it then shrinks.
  label.SetAutoSized(true);
  label.SetMinFontSize(10);
  ShowOutsideText(label, name, nullptr);
  EXPECT_FALSE(label.IsTruncated());
  EXPECT_LT(label.FittedFontSize(), 11);
  EXPECT_GT(label.CharacterCount(), 25);
}

// Written as escapes, as an editor would reorder the letters on screen. "\u0639\u0644\u064A" (Ali) shows joined and
// from the right as "\uFEF2\uFEE0\uFECB".
TEST_F(OutsideTextTest, ReadsByItsOwnScriptInEveryLanguage) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"Anna 7", "Anna 7"},
      {"\u0639\u0644\u064A", "\uFEF2\uFEE0\uFECB"},
      {"\u0639\u0644\u064A 7", "7 \uFEF2\uFEE0\uFECB"},
      // The first letter decides which way the whole line runs: the signs at its ends follow it.
      {"Ali, \u0639\u0644\u064A!", "Ali, \uFEF2\uFEE0\uFECB!"},
      {"\u0639\u0644\u064A, Ali!", "!Ali ,\uFEF2\uFEE0\uFECB"},
      {"(\u0639\u0644\u064A)", "(\uFEF2\uFEE0\uFECB)"},
      {"2024-12", "2024-12"},
      // An override would turn it around: it is dropped, and the name still reads from the right.
      {"\u202D\u0639\u0644\u064A\u202C", "\uFEF2\uFEE0\uFECB"},
  };
  for (const char* language : {"en", "de", "ar"}) {
    Localization().SetLanguage(language);
    for (const auto& [text, shown] : cases) {
      EXPECT_EQ(FitOutsideText(label, text, &Localization()), shown) << language << ": " << text;
    }
  }
}

TEST_F(OutsideTextTest, IsCutAtItsEndWhichForRightToLeftTextIsOnTheLeft) {
  const std::string arabic =
      "\u0645\u062D\u0645\u062F \u0639\u0628\u062F \u0627\u0644\u0644\u0647 \u0628\u0646 "
      "\u0639\u0628\u062F \u0627\u0644\u0639\u0632\u064A\u0632 \u0622\u0644 \u0633\u0639\u0648\u062F";
  const struct {
    std::string text;
    bool isRightToLeft;
  } cases[] = {
      {arabic, true},
      {arabic + " Junior the Third", true},
      {"Maximiliane Alexandra von Hohenberg-Lichtenstein", false},
      {"Maximiliane " + arabic, false},
  };
  for (const char* language : {"en", "de", "ar"}) {
    Localization().SetLanguage(language);
    for (const auto& [text, isRightToLeft] : cases) {
      const std::string fitted = FitOutsideText(label, text, &Localization());
      EXPECT_LE(label.SmallestLineWidth(fitted), 200.01f) << language << ": " << text;
      EXPECT_TRUE(isRightToLeft ? fitted.starts_with("\u2026") : fitted.ends_with("\u2026"))
          << language << ": " << fitted;
    }
  }
  EXPECT_EQ(FitOutsideText(label, "Ann", &Localization()), "Ann");
  // A label of no width yet is left to its own overflow.
  node.SetSize({0, 40});
  EXPECT_EQ(FitOutsideText(label, "\u0639\u0644\u064A", nullptr), "\uFEF2\uFEE0\uFECB");
}

// The label keeps the text as it came: a box that narrows or widens cuts it again, also one changed while hidden.
TEST_F(OutsideTextTest, ALineIsCutAgainWhenItsBoxChanges) {
  const std::string name = "Maximiliane Alexandra von Hohenberg-Lichtenstein";
  node.SetActive(true);
  ShowOutsideText(label, OutsideText(name), nullptr);
  const std::string wide = label.Text();
  ASSERT_TRUE(wide.ends_with("\u2026"));
  node.SetSize({100, 40});
  EXPECT_LT(label.Text().size(), wide.size());
  EXPECT_LE(label.SmallestLineWidth(label.Text()), 100.01f);
  node.SetActive(false);
  node.SetSize({1000, 40});
  node.SetActive(true);
  EXPECT_EQ(label.Text(), name);
}

// A popup's message: a label that wraps, with room for lines, whose template lets text run out of its box.
// "\u0639\u0644\u064A" is Ali, "\uFECB" its first letter joined.
TEST_F(OutsideTextTest, AParagraphReadsInTheOrderOfItsScriptsAndIsCutToItsBox) {
  node.SetSize({200, 100});
  label.SetWrapping(true);
  label.SetOverflow(engine::TextOverflow::Overflow);
  const auto seen = [this] { return test::SeenLines(label.Layout(), label.VisibleCharacters()); };
  std::string arabic;
  for (int word = 0; word < 12; ++word) arabic += "\u0639\u0644\u064A" + std::to_string(word) + " ";
  const struct {
    std::string text;
    bool runsFromTheRight;
  } paragraphs[] = {{"Spring " + arabic, false}, {arabic + "Spring", true}};
  for (const char* language : {"en", "de", "ar"}) {
    Localization().SetLanguage(language);
    ShowOutsideText(label, OutsideText("<b>First</b> line\r\nsecond \u202Eline"), &Localization());
    EXPECT_FALSE(label.HasMarkup()) << language;
    EXPECT_EQ(label.Text(), "<b>First</b> line\nsecond line") << language;
    EXPECT_EQ(seen(), (std::vector<std::u32string>{U"<b>First</b> line", U"second line"})) << language;

    for (const auto& [text, runsFromTheRight] : paragraphs) {
      ShowOutsideText(label, OutsideText(text), &Localization());
      // Joined and given in logical order; the layout orders each line once the lines are broken, so that the Arabic
      // run reads from the right where it starts, after "Spring" or on its own.
      ASSERT_TRUE(base::ToUtf32(label.Text()).find(U"\uFECB\uFEE0\uFEF20") != std::u32string::npos) << language;
      const std::vector<std::u32string> lines = seen();
      ASSERT_GE(lines.size(), 2u) << language << ": " << text;
      EXPECT_EQ(lines[0].back(), U'\uFECB') << language << ": " << base::ToUtf8(lines[0]);
      EXPECT_EQ(lines[0].starts_with(U"Spring"), !runsFromTheRight) << language << ": " << base::ToUtf8(lines[0]);
      EXPECT_FALSE(label.IsTruncated()) << language;
    }
  }
}

// The one road cuts a paragraph to its box whatever the label's own overflow: the lines that fit, the last one ending
// with an ellipsis at the text's end, which on a line that runs from the right is on its left. A box that a layout
// makes to the text is left as it is.
TEST_F(OutsideTextTest, AParagraphTooLongForItsBoxKeepsTheLinesThatFitAndEndsWithAnEllipsis) {
  node.SetSize({200, 100});
  label.SetWrapping(true);
  label.SetOverflow(engine::TextOverflow::Overflow);
  std::string megabyte;
  while (megabyte.size() < 1'000'000) megabyte += "\u0639\u0644\u064A \u05D7\u05D2 ";
  const struct {
    std::string text;
    bool endsOnTheLeft;
  } cases[] = {{megabyte, true}, {"Spring " + megabyte, false}};
  for (const char* language : {"en", "ar"}) {
    Localization().SetLanguage(language);
    for (const auto& [text, endsOnTheLeft] : cases) {
      const auto check = [&, &endsOnTheLeft = endsOnTheLeft](float height) -> std::size_t {
        node.SetSize({200, height});
        EXPECT_TRUE(label.IsTruncated()) << language << height;
        const engine::TextLayout& layout = label.Layout();
        // Lines are placed from the box's top, y pointing up.
        const engine::TextLine& first = layout.lines.front();
        const engine::TextLine& last = layout.lines.back();
        EXPECT_GE(-(first.baseline + first.ascent), -0.01f) << language << height;
        EXPECT_LE(last.height - last.ascent - last.baseline, height + 0.01f) << language << height;
        const std::u32string lastSeen = test::SeenLines(layout, base::ToUtf32(label.Text())).back();
        EXPECT_TRUE(endsOnTheLeft ? lastSeen.starts_with(U"\u2026") : lastSeen.ends_with(U"\u2026"))
            << language << ": " << base::ToUtf8(lastSeen);
        return layout.lines.size();
      };
      ShowOutsideText(label, OutsideText(text), &Localization());
      const std::size_t lines = check(100);
      // A taller box holds more of it, cut again.
      EXPECT_GT(check(200), lines) << language;
    }
  }
  // Its own overflow is the label's again once it shows a text of the application's own.
  ReleaseOutsideText(label);
  EXPECT_EQ(label.Overflow(), engine::TextOverflow::Overflow);
  EXPECT_FALSE(label.OrdersByScript());

  auto& fitter = node.AddComponent<engine::ContentSizeFitter>();
  fitter.SetFit(engine::Axis::Vertical, engine::SizeFit::Preferred);
  ShowOutsideText(label, OutsideText("Spring " + megabyte), &Localization());
  EXPECT_EQ(label.Overflow(), engine::TextOverflow::Overflow);
  EXPECT_FALSE(label.IsTruncated());

  // The same label as one line again: the text is given in the order it stands in.
  label.SetWrapping(false);
  ShowOutsideText(label, OutsideText("\u0639\u0644\u064A"), &Localization());
  EXPECT_FALSE(label.OrdersByScript());
  EXPECT_EQ(label.Text(), "\uFEF2\uFEE0\uFECB");
}

// Names from players anywhere: the fonts of the interface have Latin, Greek and Cyrillic, and fall back on faces for
// Arabic and Hebrew. A script that no face has is drawn as before, a sign for each missing letter.
TEST_F(OutsideTextTest, IsDrawnInGlyphsInScriptsThatTheInterfaceFontsLack) {
  node.SetSize({400, 40});
  const struct {
    const char* name;
    int missing;
  } cases[] = {
      {"Zo\u00EB M\u00FCller", 0},
      {"\u05D3\u05E0\u05D4 \u05DB\u05D4\u05DF", 0},
      {"\u0410\u043D\u043D\u0430 \u041F\u0435\u0442\u0440\u043E\u0432\u0430", 0},
      {"\u0395\u03BB\u03AD\u03BD\u03B7", 0},
      {"\u0639\u0644\u064A", 0},
      {"Dana \u05D3\u05E0\u05D4 \u0410\u043D\u043D\u0430", 0},
      {"\u12A0\u1260\u1260", 3},
  };
  for (const bool isBold : {false, true}) {
    label.SetBold(isBold);
    for (const auto& [name, missing] : cases) {
      ShowOutsideText(label, OutsideText(name), &Localization());
      EXPECT_EQ(label.MissingGlyphCount(), missing) << name << (isBold ? ", bold" : "");
      EXPECT_EQ(label.Lines().size(), 1u) << name;
    }
  }
}

}  // namespace
}  // namespace tessaly::presentation
