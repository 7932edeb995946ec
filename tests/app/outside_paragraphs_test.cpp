// A text from outside that wraps, on the tournaments' tutorial, whose pages are the bundle's texts: each line reads in
// the order of its scripts, and a text too long for its page keeps the lines that fit, the last one ending with an
// ellipsis, on every device and in every interface language.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "base/files.h"
#include "base/unicode.h"
#include "engine/device/device.h"
#include "engine/device/device_profile.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_graphic.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"
#include "presentation/text_helpers/outside_text_label.h"
#include "support/app/outside_samples.h"
#include "support/app/tournaments_journey.h"
#include "support/backend/bundle_texts.h"
#include "support/engine/seen_lines.h"

namespace tessaly::test {
namespace {

struct Paragraph {
  std::string name;
  std::string text;
  bool runsFromTheRight;
};

void PrintTo(const Paragraph& paragraph, std::ostream* out) {
  *out << paragraph.name;
}

const std::string& kArabic = kOutsideArabic;
const std::string& kHebrew = kOutsideHebrew;
const std::string& kMixed = kOutsideMixed;

std::vector<Paragraph> Paragraphs() {
  return {{"Arabic", kArabic + " " + kArabic + " " + kArabic, true},
          {"Hebrew", kHebrew + " " + kHebrew + " " + kHebrew, true},
          {"Mixed", kMixed + " " + kMixed, false},
          {"ArabicOf1MB", Megabyte(kArabic), true},
          {"MixedOf1MB", Megabyte(kMixed), false}};
}

/// Each wrapped label on screen that shows a text from outside: every letter drawn, its lines in their box, the first
/// letter where reading starts, and when cut, the ellipsis where the last line ends. Some label must show one.
void ExpectParagraphsInOrderAndInTheirBoxes(const Paragraph& paragraph, const std::string& where) {
  const auto texts = presentation::LocalizationControllerBase::Instance();
  const std::string place = where + ", " + paragraph.name + " in " + texts->GetActual();
  // The first word as one line shows it, in the order it stands in: its first letter is on the right when it reads
  // from there.
  const std::u32string firstWord =
      base::ToUtf32(presentation::ShapeOutsideText(paragraph.text.substr(0, paragraph.text.find(' ')), texts.get()));
  const char32_t firstLetter = paragraph.runsFromTheRight ? firstWord.back() : firstWord.front();
  const std::size_t wordStart = paragraph.runsFromTheRight ? 0 : paragraph.text.find(' ') + 1;
  const std::u32string rightToLeftWord = base::ToUtf32(presentation::ShapeOutsideText(
      paragraph.text.substr(wordStart, paragraph.text.find(' ', wordStart) - wordStart), texts.get()));
  int shown = 0;
  for (const auto& label : engine::SceneRoot().GetComponentsInChildren<engine::TextGraphic>()) {
    const auto keeper = label->GetNode().GetComponent<presentation::OutsideTextLabel>();
    if (!label->GetNode().IsActiveInHierarchy() || !label->Wraps() || !keeper || !keeper->IsShowing()) continue;
    ++shown;
    const std::string name = place + ": " + label->GetNode().Name();
    EXPECT_EQ(label->MissingGlyphCount(), 0) << name;
    const engine::TextLayout& layout = label->Layout();
    const std::vector<std::u32string> lines = SeenLines(layout, label->VisibleCharacters());
    ASSERT_FALSE(lines.empty()) << name;
    // Shaped, the text's first letter stands first in its logical order, at the line's right when it reads from there.
    const std::u32string& first = lines.front();
    EXPECT_EQ(paragraph.runsFromTheRight ? first.back() : first.front(), firstLetter)
        << name << ": " << base::ToUtf8(first);
    // Its first word from the right reads there inside a line from the left too: as a line of it alone shows it.
    EXPECT_NE(first.find(rightToLeftWord), std::u32string::npos) << name << ": " << base::ToUtf8(first);
    const engine::Vec2 box = label->GetNode().Size() - label->Margins().Total();
    for (const engine::TextLine& line : layout.lines) EXPECT_LE(line.width, box.x + 0.01f) << name;
    if (paragraph.text.size() > 1000) {
      ASSERT_TRUE(label->IsTruncated()) << name;
      const engine::TextLine& last = layout.lines.back();
      EXPECT_LE(last.height - last.ascent - last.baseline, box.y + 0.01f) << name;
      EXPECT_TRUE(paragraph.runsFromTheRight ? lines.back().starts_with(U"\u2026") : lines.back().ends_with(U"\u2026"))
          << name << ": " << base::ToUtf8(lines.back());
    }
  }
  EXPECT_GT(shown, 0) << place << ": no paragraph from outside on screen";
}

class OutsideParagraphsOfTheTournaments
    : public TournamentsJourney,
      public testing::WithParamInterface<std::tuple<engine::DeviceProfile, Paragraph>> {};

TEST_P(OutsideParagraphsOfTheTournaments, ReadInOrderAndAreCutToTheirPage) {
  const auto& [device, paragraph] = GetParam();
  engine::Device::SetProfile(device);
  const auto served = Backend().Server().GetSite().ReadServedFile("assets", "tournaments_default");
  ASSERT_TRUE(served);
  base::ReplaceFile(Backend().DataFolder() / "assets" / "tournaments_default", WithEveryText(*served, paragraph.text));
  BootToTournaments();
  TapBanner();
  AwaitScreen("tournaments_tutorial_popup");
  for (const char* language : {"en", "de", "ar"}) {
    Service<presentation::ILocalizationController>().SetLanguage(language);
    RunFrames(3);
    ExpectParagraphsInOrderAndInTheirBoxes(paragraph, "the tutorial on " + device.name);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paragraphs, OutsideParagraphsOfTheTournaments,
    testing::Combine(testing::Values(*engine::DeviceProfile::Find("phone"), *engine::DeviceProfile::Find("tablet")),
                     testing::ValuesIn(Paragraphs())),
    [](const auto& info) { return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name; });

}  // namespace
}  // namespace tessaly::test
