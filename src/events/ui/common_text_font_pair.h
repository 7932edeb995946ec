#pragma once

#include <string>

#include "base/ref.h"

namespace tessaly::base {
class Fields;
}
namespace tessaly::engine {
class TextGraphic;
}
namespace tessaly::presentation {
class LocalizedTextFont;
}

namespace tessaly::events {

/// A label whose text code sets, with the component that gives it the language's font and mirroring.
///
///     title: {text: panel/title, font: panel/title}
struct CommonTextFontPair {
  base::Ref<engine::TextGraphic> Text;
  base::Ref<presentation::LocalizedTextFont> Font;

  void Describe(base::Fields& fields);

  /// Shows `text` with the language's font applied, so that it can be measured at once.
  void Show(std::string text) const;
  /// Applies the font now, before the label's first frame.
  void ApplyFont() const;
  float PreferredHeight() const;
  float PreferredWidth() const;
  /// In a right-to-left language, puts the laid-out lines of a wrapped text in reading order.
  void FixLinesOrder() const;
};

}  // namespace tessaly::events
