#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/lazy.h"
#include "engine/scene/asset.h"
#include "presentation/fonts/text_font.h"

namespace tessaly::presentation {

/// The fonts of one group of languages.
class TextFontFileAbstract : public engine::DataAsset {
 public:
  virtual const std::vector<TextFont>& Fonts() const = 0;

  /// The first of that style; null when there is none.
  ITextFont* Find(ProjectFontStyle style) const;
};

class TextFontFile final : public TextFontFileAbstract {
 public:
  std::vector<TextFont> TextFonts;

  void Describe(base::Fields& fields) override;
  const std::vector<TextFont>& Fonts() const override { return TextFonts; }
};

/// Languages that the same fonts can draw.
struct TextFontFileMeta {
  std::vector<std::string> Languages;
  /// The packaged fonts.
  engine::Lazy<TextFontFile> FontFileReference;
  /// Unless this is set, the packaged fonts only stand in until the bundle `ZgasLink` has come from the asset server.
  bool isDynamic = false;
  std::string ZgasLink;

  void Describe(base::Fields& fields);
};

/// A group is known by its address.
using FontGroup = std::shared_ptr<TextFontFileMeta>;

/// The first that lists `code`; null when none does.
FontGroup FindFontGroup(const std::vector<FontGroup>& groups, std::string_view code);

/// The game's font groups. A language that none of them lists is never chosen.
class TextFontsControllerSettings : public engine::DataAsset {
 public:
  std::vector<FontGroup> Fonts;

  void Describe(base::Fields& fields) override;
};

}  // namespace tessaly::presentation
