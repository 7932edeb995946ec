/*
 * Checks labels that take their text from a localization key, through language switches, changes
 * of the box and hidden nodes. Fields are built under a common root, given their key and flags,
 * and then started; later switches reach them through the localization. Most tests compare the
 * label's text or its node's transform before and after, since returning from Arabic has to undo
 * everything.
 */
#include "../localization/json_files.h"
#include "base/strings.h"
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "presentation/arabic/transform_arabic_fixer.h"
#include "presentation/labels/localized_label_field.h"
#include "presentation/labels/localized_label_field_v2.h"
#include "presentation/localization/files/simple_files.h"
#include "presentation/localization/providers/additional_text_file_provider.h"
#include "presentation/text_helpers/outside_text_label.h"
#include "support/engine/scene_queries.h"
#include "support/presentation/presentation_test.h"

namespace tessaly::presentation {
namespace {

using engine::Node;
using engine::TextGraphic;
using engine::Vec2;

class LocalizedLabels : public test::PresentationTest {
 protected:
  Node& root = Node::Create("root");

  // The field is returned before it has started, so a test can still set flags. A width of 0
  // stands for a label that has not been laid out yet.
  LocalizedLabelField& AddField(std::string key, float width = 200) {
    Node& node = Node::Create("label", &root);
    node.SetSize({width, 40});
    node.AddComponent<engine::Label>().SetAlignment(engine::TextAlignment::Left);
    auto& field = node.AddComponent<LocalizedLabelField>();
    field.SetKeyProperty(std::move(key));
    return field;
  }

  // The node must have a text graphic, since the result is dereferenced unchecked.
  static TextGraphic& LabelOf(const engine::Component& field) { return *field.GetNode().GetComponent<TextGraphic>(); }

  /// The lines of the rules, joined up again into paragraphs in visual order.
  std::string Unwrapped(const TextGraphic& label) {
    const std::vector<std::string> paragraphs = base::Split(Shown("specimen_rules"), '\n');
    std::vector<std::string> joined(1);
    // Lines go in at the front, because the top line holds the end of the visual order: "ccc",
    // "bbb", "aaa" join up as "aaa", "bbb", "ccc". Once the joined text equals the first
    // paragraph, the next line starts a new one.
    for (const std::string& line : base::Split(label.Text(), '\n')) {
      if (joined.back() == paragraphs.front()) joined.emplace_back();
      joined.back().insert(0, line);
    }
    return base::Join(joined, "\n");
  }
};

// A feature's package gives a key the text that a server wrote for it. Every keyed label shows such a text as text from
// outside, kept by the label and cut to its box at its end, with its tags shown as text; a key of the game's own is
// shown as before, and the text from outside does not come back when the box changes.
TEST_F(LocalizedLabels, AKeyedLabelShowsAPackagesTextAsTextFromOutsideAndTheGamesOwnAsBefore) {
  // Forty wide letters overflow the box of 200, so the cut falls before the closing tag and the
  // tail.
  const std::string served = "<size=90>" + std::string(40, 'W') + "</size> \u05D7\u05D2";
  const SimpleLocalizationFiles files(false, false,
                                      {test::JsonFile("en", test::TextsJson({{"pack_title", served}}), true)});
  const auto pack = std::make_shared<AdditionalLocalizationTextFileProvider>("event", "pack", files, 0);
  // The provider loads its texts for the current language before it is added.
  pack->Initialize(Localization().GetActual());
  ASSERT_TRUE(Localization().TryAddAdditionalProvider(pack));

  // The ASSERT inside leaves only this lambda, so the test goes on with the next label. The 0.01
  // allows for rounding in the measured width.
  const auto expectFromOutside = [](TextGraphic& label, const std::string& where) {
    const auto keeper = label.GetNode().GetComponent<OutsideTextLabel>();
    ASSERT_TRUE(keeper && keeper->IsShowing()) << where;
    EXPECT_FALSE(label.HasMarkup()) << where;
    EXPECT_TRUE(label.Text().starts_with("<size=90>W")) << where << ": " << label.Text();
    EXPECT_TRUE(label.Text().ends_with("\u2026")) << where << ": " << label.Text();
    EXPECT_LE(label.SmallestLineWidth(label.Text()), label.LineRoom() + 0.01f) << where;
  };
  LocalizedLabelField& field = AddField("pack_title");
  LabelOf(field).SetWrapping(false);
  Node& second = Node::Create("label_v2", &root);
  second.SetSize({200, 40});
  second.AddComponent<engine::Label>().SetWrapping(false);
  auto& fieldV2 = second.AddComponent<LocalizedLabelFieldV2>();
  fieldV2.SetKey("pack_title");
  // Both fields start here, after the package was added, so its text is there from the first
  // update.
  for (engine::Component* component : std::initializer_list<engine::Component*>{&field, &fieldV2}) {
    component->EnsureStarted();
  }
  // The package has an English text only, and Arabic must show that same text, neither shaped nor
  // turned round.
  for (const char* language : {"en", "ar"}) {
    Localization().SetLanguage(language);
    expectFromOutside(LabelOf(field), std::string("LocalizedLabelField in ") + language);
    expectFromOutside(LabelOf(fieldV2), std::string("LocalizedLabelFieldV2 in ") + language);
  }

  Localization().SetLanguage("en");
  field.SetKeyProperty("common_ok");
  TextGraphic& label = LabelOf(field);
  EXPECT_EQ(label.Text(), "OK");
  EXPECT_TRUE(label.HasMarkup()) << "the label's own setting again";
  // The keeper component stays on the node and merely stops showing.
  EXPECT_FALSE(label.GetNode().GetComponent<OutsideTextLabel>()->IsShowing());
  // A new size would make an active keeper cut its text again and overwrite "OK".
  field.GetNode().SetSize({120, 40});
  EXPECT_EQ(label.Text(), "OK") << "the box changed";
}

TEST_F(LocalizedLabels, ArabicMirrorsNoGlyphAndTheWayBackRestoresEverything) {
  Node& page = engine::Instantiate(engine::Resources::Require<Node>("showcase/localization/specimen"), nullptr);
  const auto labels = page.GetComponentsInChildren<TextGraphic>();
  // The frames let the layout settle before anything is read. World corners are included so that a
  // moved or mirrored label shows up even when its text is the same.
  const auto snapshot = [&] {
    RunFrames(2);
    std::vector<std::tuple<std::string, engine::TextAlignment, bool, std::array<Vec2, 4>>> states;
    for (const auto& label : labels) {
      states.emplace_back(label->Text(), label->Alignment(), label->IsRightToLeft(), label->GetNode().WorldCorners());
    }
    return states;
  };
  const auto english = snapshot();

  Localization().SetLanguage("ar");
  EXPECT_NE(snapshot(), english);
  // The page is mirrored by a negative x scale. Its labels flip a second time, so their world
  // scale is positive again and the glyphs read normally.
  EXPECT_LT(test::FindNode("page").WorldScale().x, 0);
  for (const auto& label : labels) EXPECT_GT(label->GetNode().WorldScale().x, 0) << label->GetNode().Name();
  EXPECT_EQ(test::FindComponent<TextGraphic>("title").Alignment(), engine::TextAlignment::Right);
  // Digits are shown in their Arabic-Indic form.
  EXPECT_TRUE(test::FindComponent<TextGraphic>("plain").Text().starts_with("١٢"));

  Localization().SetLanguage("en");
  // The values are compared exactly, so each flip must be undone without a remainder.
  EXPECT_EQ(snapshot(), english);
}

TEST_F(LocalizedLabels, AnOffCentreLabelFlipsInPlace) {
  LocalizedLabelField& field = AddField("common_ok");
  field.NeedInversePosition = true;
  Node& node = field.GetNode();
  node.SetPivot({0, 1});
  node.SetAnchoredPosition({16, -8});
  field.EnsureStarted();

  Localization().SetLanguage("ar");
  // A further update in the same language must not flip the node back.
  Localization().UpdateTextComponents();
  // The x scale changes sign, the pivot's x goes from 0 to 1 and the anchored x from 16 to -16;
  // the y parts stay.
  EXPECT_EQ(std::tuple(node.Scale(), node.Pivot(), node.AnchoredPosition()),
            std::tuple(Vec2(-1, 1), Vec2(1, 1), Vec2(-16, -8)));
  Localization().SetLanguage("de");
  EXPECT_EQ(std::tuple(node.Scale(), node.Pivot(), node.AnchoredPosition()),
            std::tuple(Vec2(1, 1), Vec2(0, 1), Vec2(16, -8)));
}

TEST_F(LocalizedLabels, WrappedArabicWaitsForAWidthAndFollowsIt) {
  Localization().SetLanguage("ar");
  // With no width there is nothing to break lines against, so the text stays whole at first.
  LocalizedLabelField& field = AddField("specimen_rules", 0);
  field.NeedFixLinesOrder = field.NeedFixLinesOrderDynamically = true;
  field.EnsureStarted();
  const TextGraphic& label = LabelOf(field);
  EXPECT_EQ(label.Text(), Shown("specimen_rules"));

  // The narrower second width must break the original text again, not the lines made for 200.
  for (const float width : {200.0f, 120.0f}) {
    field.GetNode().SetSize({width, 40});
    EXPECT_GT(label.Lines().size(), 4u);
    // As many laid-out lines as breaks in the text means that the label wraps nothing further by
    // itself, which would spoil the order.
    EXPECT_EQ(label.Lines().size(), base::Split(label.Text(), '\n').size());
    EXPECT_EQ(Unwrapped(label), Shown("specimen_rules"));
  }

  root.SetActive(false);
  // The size changes while the label is inactive and must be picked up when it is shown. At 2000
  // each paragraph fits on one line, so the text is whole again.
  field.GetNode().SetSize({2000, 40});
  root.SetActive(true);
  EXPECT_EQ(label.Text(), Shown("specimen_rules"));
}

TEST_F(LocalizedLabels, KeyAndStyleApplyAtOnce) {
  LocalizedLabelField& field = AddField("common_ok");
  field.EnsureStarted();
  int changes = 0;
  // Subscribed after the start, so only the three setter calls are counted.
  field.Changed.Subscribe([&] { ++changes; });
  field.SetKeyProperty("common_level");
  field.SetFontStyle(ProjectFontStyle::Title1Bold);
  EXPECT_EQ(LabelOf(field).Text(), "Level");
  EXPECT_EQ(LabelOf(field).FontSize(), 28);

  // Without this flag a new style still raises Changed, but the size stays at 28.
  field.NeedUpdateFontStyleSettings = false;
  field.SetFontStyle(ProjectFontStyle::Caption1Default);
  EXPECT_EQ(LabelOf(field).FontSize(), 28);
  EXPECT_EQ(changes, 3);
}

TEST_F(LocalizedLabels, ALabelCanStartBeforeTheFontsExist) {
  // The label starts during the next frames, when no controller exists: it gets its text and
  // simply has no font.
  TextFontsControllerBase::SetInstance(nullptr);
  LocalizedLabelField& field = AddField("common_ok");
  RunFrames();
  EXPECT_EQ(LabelOf(field).Text(), "OK");
  EXPECT_FALSE(LabelOf(field).GetFont());
}

TEST_F(LocalizedLabels, AHiddenPictureFlipsOnceWhenItIsShown) {
  root.AddComponent<TransformArabicFixer>();
  root.SetActive(false);
  // While hidden, the picture ignores the switches and keeps its scale of 1.
  for (const char* code : {"ar", "en", "ar"}) Localization().SetLanguage(code);
  EXPECT_EQ(root.Scale().x, 1);
  // Showing it a second time in the same language must not flip it back to 1.
  for (const bool isActive : {true, false, true}) root.SetActive(isActive);
  EXPECT_EQ(root.Scale().x, -1);
}

TEST_F(LocalizedLabels, EveryLanguageHasEveryStyle) {
  for (const std::string& code : Localization().GetLanguagesListUnique()) {
    Localization().SetLanguage(code);
    for (const ProjectFontStyle style : base::EnumValues<ProjectFontStyle>()) {
      // A missing style shows up as an empty font, and the message names the language and the
      // style.
      EXPECT_TRUE(GetTexts().fonts->GetFont(style)) << code << " " << base::EnumName(style);
    }
  }
}

}  // namespace
}  // namespace tessaly::presentation
