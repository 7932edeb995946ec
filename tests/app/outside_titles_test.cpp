#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/unicode.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/ui/banner/live_ops_banner_vc.h"
#include "liveops/ui/popups/live_ops_event_tutorial_pop_up_vc.h"
#include "liveops/ui/screen/live_ops_event_screen_base.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"
#include "support/app/live_ops_journey.h"
#include "support/app/outside_samples.h"
#include "support/app/preparation_journey.h"
#include "support/backend/bundle_texts.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"

namespace tessaly::test {
namespace {

/// A title that an event's package may bring, and what it is called in a failure.
struct Title {
  std::string name;
  std::string text;
};

void PrintTo(const Title& title, std::ostream* out) {
  *out << title.name;
}

const std::string& kArabic = kOutsideArabic;
const std::string& kHebrew = kOutsideHebrew;
const std::string& kMixed = kOutsideMixed;

std::vector<Title> Titles() {
  return {{"Arabic", kArabic},
          {"Hebrew", kHebrew},
          {"mixed", kMixed},
          {"Arabic of 1 MB", Megabyte(kArabic)},
          {"Hebrew of 1 MB", Megabyte(kHebrew)},
          {"mixed of 1 MB", Megabyte(kMixed)}};
}

/// "Arabic of 1 MB" as a test's name: "ArabicOf1MB".
std::string TestName(const Title& title) {
  std::string name;
  bool isWordStart = true;
  for (const char character : title.name) {
    if (character == ' ') {
      isWordStart = true;
      continue;
    }
    name += isWordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(character))) : character;
    isWordStart = false;
  }
  return name;
}

/// Each title here starts with its first letter, Hebrew, Arabic or Latin.
bool StartsFromTheRight(const std::string& text) {
  const char32_t first = base::ToUtf32(text).at(0);
  return first >= 0x0590 && first < 0x0800;
}

/// The title as one line of `label` shows it, in any language: as text, every letter drawn, read in its own order with
/// its first word where reading starts, and whole, or cut with an ellipsis where reading ends, by its own cut and not
/// the label's. A title of a megabyte is always cut.
void ExpectShownInOrder(const engine::TextGraphic& label, const Title& title, const std::string& where) {
  const auto texts = presentation::LocalizationControllerBase::Instance();
  const std::string place = where + ", " + title.name + " title in " + texts->GetActual();
  EXPECT_FALSE(label.HasMarkup()) << place;
  EXPECT_EQ(label.MissingGlyphCount(), 0) << place;
  EXPECT_FALSE(label.IsTruncated()) << place;
  ASSERT_EQ(label.Lines().size(), 1u) << place;
  EXPECT_LE(label.Lines()[0].width, label.LineRoom() + 0.01f) << place;

  const std::u32string shown = label.VisibleCharacters();
  const std::u32string first =
      base::ToUtf32(presentation::ShapeOutsideText(title.text.substr(0, title.text.find(' ')), texts.get()));
  const bool isWhole = base::ToUtf8(shown) == presentation::ShapeOutsideText(title.text, texts.get());
  EXPECT_TRUE(!isWhole || title.text.size() < 1000) << place;
  const bool isFromTheRight = StartsFromTheRight(title.text);
  EXPECT_TRUE(isFromTheRight ? shown.ends_with(first) : shown.starts_with(first))
      << place << ": " << base::ToUtf8(shown);
  if (!isWhole) {
    EXPECT_TRUE(isFromTheRight ? shown.starts_with(U"\u2026") : shown.ends_with(U"\u2026"))
        << place << ": " << base::ToUtf8(shown);
  }
}

/// Serves the bundle `name` of `folder` with every language's `key` set to `text`.
void ServeWithText(TestBackend& backend, std::string_view folder, std::string_view name, std::string_view key,
                   std::string_view text) {
  const auto served = backend.Server().GetSite().ReadServedFile(folder, name);
  ASSERT_TRUE(served) << name;
  const base::Bytes bundle = WithText(*served, key, text);
  ASSERT_FALSE(bundle.empty()) << name;
  base::ReplaceFile(backend.DataFolder() / std::string(folder) / std::string(name), bundle);
}

class OutsideTitlesOfTheSquare : public PreparationJourney, public testing::WithParamInterface<Title> {};

// The square's header and its banner in the menu, from the event's packages.
TEST_P(OutsideTitlesOfTheSquare, ReadInTheirOwnOrderAndAreCutAtTheirEndInEveryLanguage) {
  const Title& title = GetParam();
  for (const char* package : {"preparation_resources.bundle", "preparation_banner.bundle"}) {
    ServeWithText(Backend(), "events/packages", package, "um_holiday_title", title.text);
  }
  BootWithBalance();
  AwaitBanner();
  for (const char* language : {"en", "de", "ar"}) {
    Service<presentation::ILocalizationController>().SetLanguage(language);
    RunFrames(3);
    ExpectShownInOrder(*Banner()->GetNode().Find("title")->GetComponent<engine::TextGraphic>(), title,
                       "the square's banner");
    OpenScreen();
    ExpectShownInOrder(FindComponent<engine::TextGraphic>("body/title/text"), title, "the square's header");
    LeaveScreen();
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, OutsideTitlesOfTheSquare, testing::ValuesIn(Titles()),
                         [](const auto& info) { return TestName(info.param); });

class OutsideTitlesOfTheMap : public LiveOpsJourney, public testing::WithParamInterface<Title> {};

// The Spring Trail's banner in the menu and the header of its map, from the event's packs.
TEST_P(OutsideTitlesOfTheMap, ReadInTheirOwnOrderAndAreCutAtTheirEndInEveryLanguage) {
  const Title& title = GetParam();
  for (const char* pack : {"map_banner.bundle", "localization.bundle"}) {
    ServeWithText(Backend(), "liveops", pack, "liveops_title", title.text);
  }
  BootToMenu();
  RunUntil([&] { return Controller().CurrentEvent() && Controller().CurrentEvent()->CanShowFullUi(); });
  for (const char* language : {"en", "de", "ar"}) {
    Service<presentation::ILocalizationController>().SetLanguage(language);
    RunFrames(3);
    const auto banner = FindNode("banners").GetComponentInChildren<liveops::LiveOpsBannerVcDefault>();
    ASSERT_TRUE(banner);
    ExpectShownInOrder(*banner->GetNode().Find("title")->GetComponent<engine::TextGraphic>(), title,
                       "the trail's banner");

    ASSERT_TRUE(Controller().OpenLiveOpsFromBanner());
    RunUntil([&] {
      const auto top = Controller().WindowsManager()->GetTop();
      if (const auto tutorial = top.As<liveops::LiveOpsEventTutorialPopUpVc>(); tutorial && tutorial->IsSubscribed()) {
        tutorial->OnButton();
      }
      return top.As<liveops::LiveOpsEventScreenBase>() && top.As<liveops::LiveOpsEventScreenBase>()->IsSubscribed();
    });
    ExpectShownInOrder(FindComponent<engine::TextGraphic>("bar/title"), title, "the map's header");
    PressBack();
    AwaitScreen("main_screen");
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, OutsideTitlesOfTheMap, testing::ValuesIn(Titles()),
                         [](const auto& info) { return TestName(info.param); });

}  // namespace
}  // namespace tessaly::test
