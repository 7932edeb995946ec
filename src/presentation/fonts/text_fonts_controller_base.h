#pragma once

#include <memory>

#include "base/event.h"
#include "presentation/fonts/text_font.h"

namespace tessaly::presentation {

/// The fonts of the current language, by style.
class TextFontsControllerBase : public base::Object {
 public:
  /// The language has moved to other fonts, or downloaded ones have arrived.
  base::Event<> FontsUpdated;

  /// The application's controller, for as long as something else holds it. It comes later than the texts do.
  static std::shared_ptr<TextFontsControllerBase> Instance();
  static void SetInstance(const std::shared_ptr<TextFontsControllerBase>& instance);

  /// Null when there is none. Good until the next `FontsUpdated`.
  virtual ITextFont* GetFont(ProjectFontStyle fontStyle) const = 0;

 protected:
  virtual void InvokeFontsUpdated() { FontsUpdated.Raise(); }
};

}  // namespace tessaly::presentation
