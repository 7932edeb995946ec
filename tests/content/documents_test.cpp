/*
 * Builds small trees of YAML documents and checks either the description that comes out or the
 * errors. Build takes a map from path to text and returns the error lines, so an empty list means
 * success; Description then reads a built document back by its path without the extension. The
 * first two tests go through BuildScreen, which pairs a varying screen with one fixed template,
 * while the later ones lay out their own files. The build must know a component type to accept it,
 * so the fixture registers its own before any test body runs.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "content/documents/yaml.h"
#include "content/project/project.h"
#include "engine/assets/lazy.h"
#include "engine/drawing/image.h"
#include "engine/scene/type_registry.h"
#include "support/content/content_test.h"

namespace tessaly::content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Sign : engine::Component {
  std::string text, key;
  base::Ref<engine::Image> icon;
  engine::Lazy<engine::Sprite> picture;

  void Describe(base::Fields& fields) override {
    // Required makes a complete document without this field fail the build, while a part may leave
    // it open.
    fields.Required("text", text);
    // The last argument names the kind of key: a value that is no known key of that kind is an
    // error, as in "unknown text key 'helo'".
    fields.Key("key", key, "text");
    fields.Optional("icon", icon);
    fields.Optional("picture", picture);
  }
};

// Inherits Describe, so it has the same fields as Sign and can take over a Sign's values when it
// replaces one.
struct NeonSign final : Sign {};

// The parameters carry defaults that a user of the template may override using "with". The null
// default of key makes the Sign come out with no key field at all, which is why the expected
// components list only its text.
constexpr const char* kChip = R"(
params: {text: chip, height: 28, key: ~}
rect: {size: [120, $height], position: [5, 5]}
components:
  - Image: {color: red}
  - Sign: {text: $text, key: $key}
children:
  - {name: row, children: [{name: icon, components: [Image]}]}
)";

class DocumentsTest : public test::ContentTest {
 protected:
  DocumentsTest() { engine::TypeRegistry::Instance().Add<Sign, NeonSign>(); }

  std::vector<std::string> BuildScreen(const std::string& screen) {
    return Build({{"ui/chip.yaml", kChip}, {"ui/screen.yaml", screen}});
  }
};

TEST_F(DocumentsTest, UseAppliesEachKindOfChange) {
  // Each case gives the lines added below "use", the member to look at and its expected value. A
  // component that the template already has is changed in place, and naming it again adds another,
  // hence two Images in one result. With n = 3, the text $(n * (n - 1)) of $n for $$1 becomes "6
  // of 3 for $1": a doubled dollar sign stands for a plain one.
  const struct {
    const char *changes, *member, *expected;
  } cases[] = {
      {"", "name", "screen"},
      {"with: {height: 40}", "rect", "{size: [120, 40], position: [5, 5]}"},
      {"rect: {position: [1, 2]}", "rect", "{size: [120, 28], position: [1, 2]}"},
      {"rect: top", "rect", "{size: [120, 28], anchor: top}"},
      {"rect: stretch-top", "rect", "{size: [0, 28], anchor: stretch-top}"},
      {"rect: stretch", "rect", "{size: [0, 0], anchor: stretch}"},
      {"components: [Image: {sliced: true}, Image]", "components",
       "[Image: {color: red, sliced: true}, Sign: {text: chip}, Image: {}]"},
      {"components: [NeonSign: {replaces: Sign}]\nwithout: Image", "components", "[NeonSign: {text: chip}]"},
      {"params: {n: 3}\nwith: {text: $(n * (n - 1)) of $n for $$1}\nwithout: Image", "components",
       "[Sign: {text: 6 of 3 for $1}]"},
      {"children: [{name: last}, {name: first, before: row}]\nwithout: [row/icon]", "children",
       "[{name: first}, {name: row, children: []}, {name: last}]"},
      {"override: {row/icon: {active: false, without: Image}}", "children",
       "[{name: row, children: [{name: icon, components: [], children: [], active: false}]}]"},
  };
  for (const auto& [changes, member, expected] : cases) {
    SCOPED_TRACE(changes);
    ASSERT_THAT(BuildScreen(std::string("use: ui/chip\n") + changes), IsEmpty());
    // Comparing JSON text makes a failed case print both values in readable form.
    EXPECT_EQ(base::ToJson(Description("ui/screen").At(member)), base::ToJson(ParseYaml(expected, 0)));
  }
}

TEST_F(DocumentsTest, AMistakeStopsTheBuildWithItsFileAndLine) {
  // Each mistake is on the second line.
  const std::pair<const char*, const char*> cases[] = {
      {"components:\n- Imag", "Imag"},
      {"components: [Image: {sliced: true,\n colour: red}]", "colour"},
      {"components: [Image: {sliced: true,\n sprite: ui/pil}]", "ui/pil"},
      {"components: [Image: {sliced: true,\n sprite: ui/chip}]", "is no Sprite"},
      {"components: [Sign: {text: a,\n icon: row/ikon}]", "row/ikon"},
      {"components: [Sign: {text: a,\n picture: ui/pil}]", "ui/pil"},
      {"components: [Sign: {text: a,\n picture: ui/chip}]", "is no Sprite"},
      {"components:\n- Sign: {}", "'text' is required"},
      {"name: a\nchilds: []", "childs"},
      {"name: a\nname: b", "twice"},
      {"name: a\nrect: {size: [1, 2}", ""},
      {"name: a\nuse: ui/ship", "ui/ship"},
      {"children:\n- use: ui/screen", "uses itself"},
      {"use: ui/chip\nwith: {txt: a}", "txt"},
      {"use: ui/chip\nwith: {key: helo}", "unknown text key 'helo'"},
      {"use: ui/chip\noverride: {row/ikon: {active: false}}", "ikon"},
      {"use: ui/chip\nwithout: Label", "Label"},
      {"use: ui/chip\ncomponents: [Image: {colour: red}]", "colour"},
      {"params: {a: 1}\nrotation: $(a + b)", "'b'"},
      {"colors: {}\ntype: Materiel", "Materiel"},
      {"type: Material\nshade: additive", "shade"},
  };
  // ElementsAre with one matcher also demands that a mistake causes no follow-up errors. An empty
  // message leaves only the position checked, as for the unclosed list, because each string
  // contains the empty one.
  for (const auto& [screen, message] : cases) {
    EXPECT_THAT(BuildScreen(screen), ElementsAre(AllOf(StartsWith("ui/screen.yaml:2: error: "), HasSubstr(message))))
        << screen;
  }
  // None of the failed builds may leave a bundle behind.
  EXPECT_FALSE(base::FileExists(Output("builtin.bundle")));
}

TEST_F(DocumentsTest, APartNeedNotBeCompleteAndIsNotShipped) {
  // A leading underscore marks a part. The Sign in the first one lacks its required text, which is
  // accepted there because the door supplies it.
  ASSERT_THAT(Build({{"ui/_sign.yaml", "components: [Sign]"},
                     {"ui/door.yaml", "children: [{use: ui/_sign, components: [Sign: {text: Exit}]}]"},
                     {"ui/_glow.yaml", "{type: Material, shader: additive, colors: {a: red, b: red}}"},
                     {"ui/glow.yaml", "{use: ui/_glow, colors: {b: blue}}"}}),
              IsEmpty());
  // The child has no name of its own, so it takes the part's file name without the underscore.
  EXPECT_EQ(Description("ui/door").At("children").AsList().at(0).At("name").AsText(), "sign");
  // Colours merge one by one: a stays red from the part and only b changes.
  EXPECT_EQ(Description("ui/glow").At("fields"), ParseYaml("{shader: additive, colors: {a: red, b: blue}}", 0));
  EXPECT_ANY_THROW(Description("ui/_sign"));
}

TEST_F(DocumentsTest, AnArgumentMayUseTheTemplateThatItGoesInto) {
  // The inner box is written in the argument, not in box.yaml itself, so this is no cycle: it is
  // built with the default empty list and the nesting ends there.
  ASSERT_THAT(Build({{"box.yaml", "{params: {inside: []}, children: $inside}"},
                     {"nest.yaml", "{use: box, with: {inside: [use: box]}}"}}),
              IsEmpty());
  EXPECT_EQ(Description("nest").At("children"), ParseYaml("[{children: [], name: box}]", 0));
}

TEST_F(DocumentsTest, AServerBundleSeesWhatIsBuiltInButNotTheOtherWayRound) {
  // Registers the text of each matching file as a key of the bundle that the file lies in: hello
  // for the built-in bundle, cup for may.bundle.
  const Step addKeys = [](Project& project) {
    project.ForEach("*texts/*.yaml",
                    [&](const Source& source) { project.AddKey(source.bundle, "text", source.ReadYaml().AsText()); });
  };
  Files files = {{"ui/chip.yaml", kChip},
                 {"ui/texts/common.yaml", "hello"},
                 {"server/cups/may.bundle/texts/cup.yaml", "cup"},
                 {"server/cups/may.bundle/page.yaml",
                  "children: [{use: ui/chip, with: {key: hello}}, {use: ui/chip, with: {key: cup}}]"}};
  ASSERT_THAT(Build(files, {.generators = {addKeys}}), IsEmpty());
  EXPECT_EQ(Description("page", "server/cups/may.bundle").At("children").AsList().size(), 2u);

  // The same key that worked on the server page fails here, since a built-in screen cannot rely on
  // a bundle that may not be present.
  files["ui/screen.yaml"] = "{use: ui/chip, with: {key: cup}}";
  EXPECT_THAT(Build(files, {.generators = {addKeys}}), ElementsAre(HasSubstr("key 'cup'")));
}

}  // namespace
}  // namespace tessaly::content
