/*
 * Edits a text held as UTF-32, so that positions count code points, and converts it to and from
 * UTF-8 at the interface. The selection is the span between `_anchor` and `_caret`, in either
 * order. Insert replaces that span, and Erase is an Insert of nothing.
 */
#include "engine/widgets/edit_buffer.h"

#include "base/unicode.h"

namespace tessaly::engine {

std::string EditBuffer::Text() const {
  return base::ToUtf8(_characters);
}

void EditBuffer::SetText(std::string_view text) {
  std::u32string characters = base::ToUtf32(text);
  if (characters == _characters) return;
  _characters = std::move(characters);
  MoveCaret(Length(), false);
}

std::string EditBuffer::SelectedText() const {
  return base::ToUtf8(_characters.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void EditBuffer::MoveCaret(int position, bool extendsSelection) {
  _caret = std::clamp(position, 0, Length());
  if (!extendsSelection) _anchor = _caret;
}

void EditBuffer::SelectAll() {
  _anchor = 0;
  _caret = Length();
}

int EditBuffer::LineStart() const {
  int start = _caret;
  while (start > 0 && _characters[start - 1] != U'\n') --start;
  return start;
}

int EditBuffer::LineEnd() const {
  // Without a further line feed `find` returns npos, which the minimum turns into the end of the
  // text.
  return static_cast<int>(std::min(_characters.find(U'\n', _caret), _characters.size()));
}

void EditBuffer::Insert(std::u32string_view characters, int limit) {
  const int start = SelectionStart();
  const int replaced = SelectionEnd() - start;
  // The replaced characters make room: with limit 10, length 9 and 2 selected, 3 characters fit.
  if (limit > 0) characters = characters.substr(0, std::max(0, limit - (Length() - replaced)));
  _characters.replace(start, replaced, characters);
  MoveCaret(start + static_cast<int>(characters.size()), false);
}

void EditBuffer::Erase(int direction) {
  // Selects the neighbour to be removed. At either end of the text the caret is clamped, the
  // selection stays empty and nothing goes.
  if (!HasSelection()) MoveCaret(_caret + direction, true);
  Insert({}, 0);
}

}  // namespace tessaly::engine
