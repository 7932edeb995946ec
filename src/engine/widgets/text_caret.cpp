/*
 * Draws the caret or the selection of an edited text as plain quads over its label. `Show` turns
 * the buffer's state into boxes in the label's local space, `BuildMesh` emits them, and `Update`
 * blinks through the tint alone, leaving the boxes as they are.
 */
#include "engine/widgets/text_caret.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/text/text_graphic.h"
#include "engine/widgets/edit_buffer.h"

namespace tessaly::engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kSelectionAlpha = 0.25f;
constexpr double kBlinkSeconds = 1;

}  // namespace

TextCaret& TextCaret::CreateOver(const TextGraphic& label) {
  // A point on the label's pivot shares the label's local space.
  Node& node = Node::Create("caret", &label.GetNode());
  node.SetAnchors(label.GetNode().Pivot(), label.GetNode().Pivot());
  return node.AddComponent<TextCaret>();
}

void TextCaret::Show(const TextGraphic& label, const EditBuffer& buffer) {
  _isSelection = buffer.HasSelection();
  _blinkStart = Time::Real();
  _boxes.clear();
  if (_isSelection) {
    for (const TextLine& line : label.Lines()) {
      const int lineEnd = line.firstCharacter + line.characterCount;
      const int first = std::max(buffer.SelectionStart(), line.firstCharacter);
      if (first >= std::min(buffer.SelectionEnd(), lineEnd)) continue;
      Rect box = label.CaretRect(first);
      // The index at a line's end can also be the next line's first character, so a selection
      // reaching that far takes its right edge from the line's width.
      const float right = buffer.SelectionEnd() < lineEnd ? label.CaretRect(buffer.SelectionEnd()).x
                                                          : label.CaretRect(line.firstCharacter).x + line.width;
      box.width = std::max(kCaretWidth, right - box.x);
      _boxes.push_back(box);
    }
  } else {
    const Rect place = label.CaretRect(buffer.Caret());
    _boxes.push_back({place.x - kCaretWidth / 2, place.y, kCaretWidth, place.height});
  }
  SetVerticesDirty();
}

void TextCaret::Update() {
  // Lit for the first half of each second since `Show`: on at 0.3, off at 0.7, on again at 1.2.
  const bool isLit = std::fmod(Time::Real() - _blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
  const Color tint = Color::White().WithAlpha(_isSelection ? kSelectionAlpha : (isLit ? 1 : 0));
  if (tint != Tint()) SetTint(tint);
}

void TextCaret::BuildMesh(Mesh& mesh, float /*pixelsPerUnit*/) {
  mesh.UseTexture(nullptr);
  for (const Rect& box : _boxes) mesh.AddQuad(box, {0, 0, 1, 1}, Color32::From(GetColor()));
}

}  // namespace tessaly::engine
