/*
 * Types, pastes, drags and presses keys in a text field, and checks what it reports, what its
 * label shows and where the caret stands. Each reported text is added to one string with a bar
 * after it, so a missing or needless report shows up. The field takes input while it has the
 * focus, which a tap gives it.
 */
#include "engine/widgets/text_input.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "support/engine/canvas_test.h"
#include "support/engine/json_template.h"
#include "support/engine/system_font.h"

namespace tessaly::engine {
namespace {

using namespace test;

class TextInputs : public CanvasTest {
 protected:
  TextInputs() {
    UseSystemFont();
    field.ValueChanged.Subscribe([this](const std::string& text) { changes += text + "|"; });
  }

  Node& node = InstantiateJson(R"({
    "rect": {"size": [120, 44]},
    "components": ["InputBlocker", {"TextInput": {"label": "text", "placeholder": "hint"}}],
    "children": [{"name": "hint"}, {"name": "text", "rect": "stretch", "components": [{"Label": {"alignment": "Left"}}]}]
  })",
                               root);
  TextInput& field = *node.GetComponent<TextInput>();
  Label& label = *node.GetComponentInChildren<Label>();
  std::string changes;
};

TEST_F(TextInputs, EditsWholeCharactersAndReportsOnlyRealChanges) {
  // Typed before the tap, so it is lost; the Backspace after the tap finds an empty field and
  // reports nothing.
  Type("lost");
  Tap(node);
  PressKey(Key::Backspace);
  Type("aéz");
  PressKey(Key::Left);
  PressKey(Key::Backspace);
  // With the flag the key selects on its way, here the "a" that the next text replaces.
  PressKey(Key::Home, true);
  Type("<b>");
  field.SetText("<b>z");
  field.SetText("set");
  field.SetTextWithoutNotify("<b>quiet");
  EXPECT_EQ(changes, "aéz|az|<b>z|set|");
  // The tag counts as plain characters, 3 + 5 = 8, and is not read as markup.
  EXPECT_EQ(label.CharacterCount(), 8);
  EXPECT_FALSE(node.Find("hint")->IsActive());
}

TEST_F(TextInputs, APasteLosesItsControlCharactersAndStopsAtTheLimit) {
  field.SetCharacterLimit(4);
  Tap(node);
  // Without the line break and the tab this is "abcdef", of which the limit lets 4 characters in.
  // The "x" then finds no room.
  Device::SetClipboard("ab\r\n\tcdef");
  PressKey(Key::Paste);
  Type("x");
  PressKey(Key::Left, true);
  PressKey(Key::Cut);
  EXPECT_EQ(changes, "abcd|abc|");
  EXPECT_EQ(Device::Clipboard(), "d");
}

TEST_F(TextInputs, ALongTextSlidesToKeepTheCaretInside) {
  const auto caretX = [this](int index) {
    // Goes through world space, as the label may slide inside the node. The node is 120 wide with
    // its center at 0, so its edges are at -60 and 60.
    return node.ToLocal(label.GetNode().ToWorld(label.CaretRect(index).Min())).x;
  };
  Tap(node);
  Type(std::string(40, 'm'));
  EXPECT_NEAR(caretX(40), 60, 2);
  // Two letters are left, which fit, so the text must slide back until its start is at the left
  // edge.
  for (int count = 0; count < 38; ++count) PressKey(Key::Backspace);
  EXPECT_NEAR(caretX(0), -60, 2);
}

TEST_F(TextInputs, ADragSelectsWhatTypingReplaces) {
  field.SetTextWithoutNotify("mmmww");
  // From the left end to the caret before the fourth letter, which selects "mmm".
  Drag(At({-59, 0}), At({label.CaretRect(3).x, 0}));
  Type("a");
  EXPECT_EQ(changes, "aww|");
}

TEST_F(TextInputs, GivesUpTheFocus) {
  // Hiding the node comes last, since each round begins with a tap on it.
  const std::function<void()> ways[] = {[] { PressKey(Key::Enter); }, PressBack,
                                        [this] {
                                          Tap(At({0, 200}));
                                        },
                                        [this] { node.SetActive(false); }};
  int ended = 0;
  field.EditEnded.Subscribe([&](const std::string&) { ++ended; });
  for (const auto& leave : ways) {
    Tap(node);
    EXPECT_TRUE(field.IsFocused());
    leave();
    EXPECT_FALSE(field.IsFocused());
    // The field uses up the back key itself, so that the same press does not also act on the
    // screen behind.
    EXPECT_FALSE(System<Input>().WasBackPressed());
  }
  EXPECT_EQ(ended, 4);
}

}  // namespace
}  // namespace tessaly::engine
