#pragma once

#include <string>

#include "base/fields.h"
#include "presentation/fonts/project_font_style.h"

namespace tessaly::engine {
class Font;
class TextAsset;
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::presentation {

/// How one style is set.
struct TextFont {
  ProjectFontStyle Style = ProjectFontStyle::BodyDefault;
  base::Ref<engine::Font> Asset;
  int FontSize = 0;
  /// Both in hundredths of the size.
  float LineSpace = 0;
  float CharSpace = 0;

  // How the font asset was made; nothing reads these at run time.
  base::Ref<engine::TextAsset> CharsetAsset;
  int Padding = 2;
  int SamplingPointSize = 40;
  std::string UpdateCharsetVersion;
  std::string UpdateFontVersion;

  void Describe(base::Fields& fields);
  /// Gives a label the font and, with `withStyleSettings`, the size and spacings.
  void ApplyTo(engine::TextGraphic& label, bool withStyleSettings = true) const;
};

/// Callers only read a font.
using ITextFont = const TextFont;

}  // namespace tessaly::presentation
