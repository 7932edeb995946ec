#pragma once

#include <string>

#include "base/ref.h"
#include "engine/scene/component.h"
#include "engine/text/text_style.h"

namespace tessaly::engine {
class TextGraphic;
}

namespace tessaly::presentation {

class LocalizedTextFont;

/// What a label keeps of the text from outside that it shows, as it came, so that a line is cut again to the label's
/// box whenever the box or the label's font changes, also while the label was hidden. `ShowOutsideText` adds it and
/// gives it the text; nothing else should.
class OutsideTextLabel final : public engine::Component {
 public:
  /// `text` and `useHinduDigits`, so that a copy of the label shows the same.
  void Describe(base::Fields& fields) override;

  void Show(std::string text, bool useHinduDigits);
  /// The label shows a text of the application's own again: the text from outside is let go, and the label's markup
  /// is as it was before it.
  void LetGo();
  /// Whether the label shows a text from outside now, not one of the application's own.
  bool IsShowing() const { return !_isReleased; }

 protected:
  void OnEnable() override;
  void OnRectSizeChanged() override;
  void OnDestroy() override;

 private:
  void Apply();
  void ListenToFont();
  void FitAgainIfResized();

  std::string _text;
  bool _useHinduDigits = false;
  base::Ref<LocalizedTextFont> _font;
  /// What the label's box left a line when the text was last cut to it.
  float _room = -1;
  /// Applying sets the label's font first, which tells of a change again.
  bool _isApplying = false;
  /// Until the first `Show`, and after `Release`.
  bool _isReleased = true;
  /// The label's markup and overflow before it showed a text from outside.
  bool _hadMarkup = true;
  engine::TextOverflow _hadOverflow = engine::TextOverflow::Overflow;
};

}  // namespace tessaly::presentation
