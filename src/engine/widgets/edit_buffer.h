#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace tessaly::engine {

/// A text being edited, with its caret and selection. Positions count characters.
class EditBuffer {
 public:
  std::string Text() const;
  int Length() const { return static_cast<int>(_characters.size()); }
  /// Puts the caret at the end, unless the text is the same.
  void SetText(std::string_view text);

  int Caret() const { return _caret; }
  int SelectionStart() const { return std::min(_anchor, _caret); }
  int SelectionEnd() const { return std::max(_anchor, _caret); }
  bool HasSelection() const { return _anchor != _caret; }
  std::string SelectedText() const;
  void MoveCaret(int position, bool extendsSelection);
  void SelectAll();

  /// The ends of the run between line feeds that holds the caret.
  int LineStart() const;
  int LineEnd() const;

  /// Replaces the selection with as much of `characters` as keeps the text within `limit`; 0 is no limit.
  void Insert(std::u32string_view characters, int limit);
  /// Removes the selection, or without one the character before (-1) or after (1) the caret.
  void Erase(int direction);

 private:
  std::u32string _characters;
  int _caret = 0;
  int _anchor = 0;
};

}  // namespace tessaly::engine
