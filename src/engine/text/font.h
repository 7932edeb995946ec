#pragma once

#include <memory>
#include <vector>

#include "base/bytes.h"
#include "engine/scene/asset.h"

namespace tessaly::engine {

class FontFace;

/// One typeface in one weight, with the fonts that stand in for what it lacks. A character is looked for in the font,
/// then in its fallbacks, then in the default font and its fallbacks.
class Font final : public Asset {
 public:
  /// From a TrueType or OpenType file; empty when the bytes are not a whole one.
  static base::Ref<Font> FromBytes(base::Bytes bytes);

  /// The built-in resource "fonts/regular", unless another was set. Empty when there is neither.
  static base::Ref<Font> Default();
  static void SetDefault(const base::Ref<Font>& font);

  explicit Font(std::unique_ptr<FontFace> face);
  ~Font() override;

  /// `bold` and `fallbacks`.
  void Describe(base::Fields& fields) override;

  /// What bold text is set in; without one, this font.
  const base::Ref<Font>& Bold() const { return _bold; }
  void SetBold(const base::Ref<Font>& bold) { _bold = bold; }
  const std::vector<base::Ref<Font>>& Fallbacks() const { return _fallbacks; }
  void SetFallbacks(std::vector<base::Ref<Font>> fallbacks) { _fallbacks = std::move(fallbacks); }

  const std::shared_ptr<FontFace>& Face() const { return _face; }

 private:
  std::shared_ptr<FontFace> _face;
  base::Ref<Font> _bold;
  std::vector<base::Ref<Font>> _fallbacks;
};

}  // namespace tessaly::engine
