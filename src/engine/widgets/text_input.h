#pragma once

#include <string>
#include <string_view>

#include "engine/input/keyboard.h"
#include "engine/widgets/edit_buffer.h"
#include "engine/widgets/selectable.h"

namespace tessaly::engine {

class TextCaret;
class TextGraphic;

/// A field that the user types into. Its label should cover a parent node with a `RectClip`: the field slides the label
/// about to keep the caret inside that parent.
class TextInput final : public Selectable, public IDragHandler, public IKeyboardHandler {
 public:
  /// Raised on every real change, by the user or by `SetText`.
  base::Event<const std::string&> ValueChanged;
  /// Raised when the field loses the focus, as it does at Enter unless it is multi-line.
  base::Event<const std::string&> EditEnded;

  void Describe(base::Fields& fields) override;

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  /// Limits typing and pasting, not `SetText`; 0 is no limit.
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit) { _characterLimit = limit; }

  bool IsFocused() const { return static_cast<bool>(_caret); }
  void Focus();
  void Unfocus();

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnKey(Key key, bool isShiftHeld) override;
  void OnText(const std::string& text) override;
  void OnFocusLost() override;

 private:
  void OnCreate() override;
  void OnDisable() override;

  void MoveCaretTo(Vec2 screenPoint, bool extendsSelection);
  int CaretTarget(Key key, bool isShiftHeld) const;
  /// Shows what the buffer holds, and reports it if it is new.
  void CommitEdit();
  void Refresh();
  void ScrollToCaret();
  void ScrollBy(Vec2 move);

  base::Ref<TextGraphic> _label;
  base::Ref<Node> _placeholder;
  std::string _text;
  int _characterLimit = 0;
  bool _isMultiLine = false;
  Color _caretColor = Color::Rgb(0x2E86ED);

  EditBuffer _buffer;
  base::Ref<TextCaret> _caret;
  Vec2 _scroll;
};

}  // namespace tessaly::engine
