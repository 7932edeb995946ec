/*
 * Checks, through a table of texts and options, that Arabic letters get their joined forms and
 * that lines are put in display order while numbers, words and placeholders stay readable.
 */
#include "engine/text/arabic_shaper.h"

#include <gtest/gtest.h>

namespace tessaly::engine {
namespace {

// Written as escapes: an editor would reorder the letters on screen.
TEST(ArabicShaper, JoinsOrdersAndKeepsWhatMustStayReadable) {
  struct Case {
    const char* text;
    ArabicShaping options;
    const char* shaped;
  };
  // Unless reverse is off, the result is in the order drawn from left to right. The three letters
  // of the first row become an initial, a medial and a final form, and the second row gives the
  // same forms backwards. Lam and alef merge into one character. Vowel marks are dropped unless
  // asked for, and digits inside braces are left alone so that the placeholders still work.
  const Case cases[] = {
      {"\u0628\u064A\u062A", {.reverse = false}, "\uFE91\uFEF4\uFE96"},
      {"\u0628\u064A\u062A", {}, "\uFE96\uFEF4\uFE91"},
      {"\u0633\u0644\u0627\u0645 \u0644\u0627", {.reverse = false}, "\uFEB3\uFEFC\uFEE1 \uFEFB"},
      {"\u0628\u064E\u062A", {.reverse = false}, "\uFE91\uFE96"},
      {"\u0628\u064E\u062A", {.keepDiacritics = true}, "\uFE96\u064E\uFE91"},
      {"\u0628 12", {.useHinduDigits = true}, "\u0661\u0662 \uFE8F"},
      {"\u0628 {0} \u062A {1:00}", {.useHinduDigits = true}, "{1:00} \uFE95 {0} \uFE8F"},
      {"\u0628 (word) \u062A\n\u062F!", {}, "\uFE95 (word) \uFE8F\n!\uFEA9"},
      {" \u0644\u064E\u0627  ", {.keepDiacritics = true, .reverse = false}, " \uFEFB\u064E  "},
      {"Level 5!\n", {}, "Level 5!\n"},
      // From the right as a whole, or as the first letter runs.
      {"Ali \u0628\u064A\u062A!", {}, "!\uFE96\uFEF4\uFE91 Ali"},
      {"Ali \u0628\u064A\u062A!", {.direction = LineDirection::OfItsFirstLetter}, "Ali \uFE96\uFEF4\uFE91!"},
      {"\u0628\u064A\u062A 12!", {.direction = LineDirection::OfItsFirstLetter}, "!12 \uFE96\uFEF4\uFE91"},
      {"1 - 2", {}, "2 - 1"},
      {"1 - 2", {.direction = LineDirection::OfItsFirstLetter}, "1 - 2"},
      {"", {}, ""},
  };
  // The unshaped text is added to a failure to tell which row it was.
  for (const Case& each : cases) EXPECT_EQ(ShapeArabic(each.text, each.options), each.shaped) << each.text;
}

}  // namespace
}  // namespace tessaly::engine
