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
class OutsideText;
}  // namespace tessaly::presentation

namespace tessaly::events {

/// A label whose text code sets, with the component that gives it the language's font and mirroring.
///
///     title: {text: panel/title, font: panel/title}
struct CommonTextFontPair {
  base::Ref<engine::TextGraphic> Text;
  base::Ref<presentation::LocalizedTextFont> Font;

  void Describe(base::Fields& fields);

  /// Shows a text of the event's package with the language's font applied, so that it can be measured at once, as all
  /// text from outside is shown (`presentation::ShowOutsideText`).
  void Show(const presentation::OutsideText& text) const;
  /// The same for a text that the game makes itself, such as a count, which is shown as it stands.
  void Show(std::string text) const;
  /// Applies the font now, before the label's first frame.
  void ApplyFont() const;
  float PreferredHeight() const;
  float PreferredWidth() const;
};

}  // namespace tessaly::events
