#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"
#include "engine/text/font_face.h"

namespace tessaly::engine {

class Font;

/// The faces that a font's characters are looked for in, in order. It keeps them open, so text that is laid out stays
/// drawable when its font is unloaded.
class FontStack {
 public:
  struct Match {
    const FontFace* face = nullptr;
    GlyphId glyph = 0;
  };

  FontStack() = default;
  explicit FontStack(const base::Ref<Font>& font);

  bool IsEmpty() const { return _regular.empty(); }
  /// The face that sets the height of lines. Not for an empty stack, and neither is `Find`.
  const FontFace& Primary() const { return *_regular.front(); }
  /// When no face has the character, the first one's sign for that.
  Match Find(char32_t character, bool isBold) const;

 private:
  void Add(const base::Ref<Font>& font);

  std::vector<std::shared_ptr<FontFace>> _regular;
  std::vector<std::shared_ptr<FontFace>> _bold;
};

}  // namespace tessaly::engine
