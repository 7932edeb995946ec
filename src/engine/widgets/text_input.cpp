/*
 * Connects pointer, keyboard and focus events to an edit buffer, and shows the buffer through a
 * label and a caret. Edits change `_buffer` first; `CommitEdit` then copies its text to `_text`,
 * redraws and reports a change, while pure caret moves by pointer go straight to `Refresh`. The
 * caret object doubles as the focus flag, so the code that places or scrolls to it runs only while
 * it exists.
 */
#include "engine/widgets/text_input.h"

#include "base/unicode.h"
#include "engine/canvas/bounds.h"
#include "engine/canvas/screen_camera.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "engine/widgets/text_caret.h"

namespace tessaly::engine {
namespace {

// Drops control characters, tabs and carriage returns included. Pasting "a\r\nb" gives "a\nb" in a
// multi-line field and "ab" in a single-line one.
std::u32string TypableCharacters(std::string_view text, bool allowsLineFeeds) {
  std::u32string characters = base::ToUtf32(text);
  std::erase_if(characters, [&](char32_t character) {
    return character == U'\n' ? !allowsLineFeeds : character < U' ' || character == U'\x7F';
  });
  return characters;
}

}  // namespace

void TextInput::Describe(base::Fields& fields) {
  Selectable::Describe(fields);
  fields.Required("label", _label);
  fields.Optional("placeholder", _placeholder);
  fields.Optional("text", _text);
  fields.Optional("characterLimit", _characterLimit);
  fields.Optional("multiLine", _isMultiLine);
  fields.Optional("caretColor", _caretColor);
}

void TextInput::SetText(std::string text) {
  _buffer.SetText(text);
  CommitEdit();
}

void TextInput::SetTextWithoutNotify(std::string text) {
  _buffer.SetText(text);
  _text = _buffer.Text();
  Refresh();
}

void TextInput::Focus() {
  if (IsFocused() || !_label || !IsActiveAndEnabled() || !AcceptsInput()) return;
  // `IsFocused` tests `_caret`, so the caret must exist before `Refresh`, which would otherwise
  // return without placing it.
  _caret = &TextCaret::CreateOver(*_label);
  _caret->SetColor(_caretColor);
  SetSelected(true);
  Refresh();
  System<Input>().SetFocus(this);
}

void TextInput::Unfocus() {
  if (IsFocused()) System<Input>().SetFocus(nullptr);
}

void TextInput::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  Focus();
  // Does nothing if `Focus` was refused.
  MoveCaretTo(event.position, false);
}

void TextInput::OnDrag(const PointerEvent& event) {
  MoveCaretTo(event.position, true);
}

void TextInput::OnKey(Key key, bool isShiftHeld) {
  // A field that was disabled while focused gives the focus up at the next key.
  if (!AcceptsInput()) return Unfocus();
  switch (key) {
    case Key::Enter:
      // Going through `OnText` puts the line feed under the character limit, like typed text.
      return _isMultiLine ? OnText("\n") : Unfocus();
    case Key::Paste:
      return OnText(Device::Clipboard());
    case Key::Backspace:
    case Key::Delete:
      _buffer.Erase(key == Key::Delete ? 1 : -1);
      break;
    case Key::SelectAll:
      _buffer.SelectAll();
      break;
    case Key::Copy:
    case Key::Cut:
      if (_buffer.HasSelection()) Device::SetClipboard(_buffer.SelectedText());
      if (key == Key::Cut) _buffer.Erase(0);
      break;
    default:
      _buffer.MoveCaret(CaretTarget(key, isShiftHeld), isShiftHeld);
  }
  // Copying, selecting and moving the caret end here too; the text is then unchanged, so the field
  // is redrawn without raising `ValueChanged`.
  CommitEdit();
}

void TextInput::OnText(const std::string& text) {
  const std::u32string characters = TypableCharacters(text, _isMultiLine);
  if (characters.empty() || !AcceptsInput()) return;
  _buffer.Insert(characters, _characterLimit);
  CommitEdit();
}

void TextInput::OnFocusLost() {
  if (_caret) _caret->GetNode().Destroy();
  // Undoes the sum of all moves, which returns the label to its unscrolled place and sets
  // `_scroll` to zero.
  ScrollBy(-_scroll);
  SetSelected(false);
  // Passes a copy, so a handler that sets the text does not alter the string under the handlers
  // after it.
  EditEnded.Raise(std::string(_text));
}

void TextInput::OnCreate() {
  if (_label) {
    _label->SetMarkup(false);
    _label->SetWrapping(_isMultiLine);
  }
  SetTextWithoutNotify(_text);
}

void TextInput::OnDisable() {
  Unfocus();
  Selectable::OnDisable();
}

void TextInput::MoveCaretTo(Vec2 screenPoint, bool extendsSelection) {
  if (!IsFocused()) return;
  _buffer.MoveCaret(_label->CaretIndexAt(ScreenCamera::ScreenToLocal(_label->GetNode(), screenPoint)),
                    extendsSelection);
  Refresh();
}

int TextInput::CaretTarget(Key key, bool isShiftHeld) const {
  // Without Shift, an arrow key drops the selection and goes to its edge: with 2 to 6 selected,
  // Left gives 2 and Right gives 6.
  const bool collapses = _buffer.HasSelection() && !isShiftHeld;
  switch (key) {
    case Key::Left:
      return collapses ? _buffer.SelectionStart() : _buffer.Caret() - 1;
    case Key::Right:
      return collapses ? _buffer.SelectionEnd() : _buffer.Caret() + 1;
    case Key::Home:
      return _buffer.LineStart();
    case Key::End:
      return _buffer.LineEnd();
    case Key::Up:
    case Key::Down: {
      // Aims one caret height above or below the caret's centre, with y growing upwards, and asks
      // the label which index lies there.
      const Rect caret = _label->CaretRect(_buffer.Caret());
      return _label->CaretIndexAt(caret.Center() + Vec2{0, key == Key::Up ? caret.height : -caret.height});
    }
    default:
      return _buffer.Caret();
  }
}

void TextInput::CommitEdit() {
  const std::string text = _buffer.Text();
  // The exchange stores the new text and yields the old one for the comparison. The field is
  // already up to date when `ValueChanged` is raised, so a handler reads the new text.
  const bool hasChanged = std::exchange(_text, text) != text;
  Refresh();
  if (hasChanged) ValueChanged.Raise(text);
}

void TextInput::Refresh() {
  if (_placeholder) _placeholder->SetActive(_text.empty());
  // The label needs its new text before the caret is shown, because the caret's boxes are measured
  // on the label.
  if (_label) _label->SetText(_text);
  if (!IsFocused()) return;
  _caret->Show(*_label, _buffer);
  ScrollToCaret();
}

void TextInput::ScrollToCaret() {
  const Node& node = _label->GetNode();
  // Sliding needs a parent to stay inside, and a label on the field's own node would drag the
  // whole field along.
  if (!node.Parent() || &node == &GetNode()) return;
  const auto caretAt = [&](int index) { return BoundsOf(_label->CaretRect(index), node.LocalToParent()); };
  // The caret is drawn 2 units wide around its position, so an inset of 1 on each side keeps both
  // halves inside the parent.
  const Rect area = Insets{.left = 1, .right = 1}.Shrink(node.Parent()->LocalRect());
  const Rect caret = caretAt(_buffer.Caret());
  const Rect end = caretAt(_buffer.Length());

  // As the text shrinks it slides back, to leave no gap after its end.
  Vec2 move;
  if (_isMultiLine) {
    // Scrolled text sits higher, so closing a gap means moving down, by no more than it was
    // scrolled: an end 30 above the area's bottom after a scroll of 20 gives -20.
    move.y = -std::clamp(end.y - area.y, 0.0f, std::max(0.0f, _scroll.y));
    move.y = std::min(std::max(move.y, area.y - caret.y), area.Max().y - caret.Max().y);
  } else {
    move.x = std::clamp(area.Max().x - end.x, 0.0f, std::max(0.0f, -_scroll.x));
    // Corrects the move until the caret is inside. In an area from 0 to 100, a caret at 130 at the
    // text's end gives -30. The right edge is applied last, so it wins if both cannot be met.
    move.x = std::min(std::max(move.x, area.x - caret.x), area.Max().x - caret.x);
  }
  ScrollBy(move);
}

void TextInput::ScrollBy(Vec2 move) {
  // `ScrollToCaret` uses this sum as the limit for sliding back, so the label should be moved only
  // through here.
  _scroll += move;
  if (_label) _label->GetNode().SetAnchoredPosition(_label->GetNode().AnchoredPosition() + move);
}

}  // namespace tessaly::engine
