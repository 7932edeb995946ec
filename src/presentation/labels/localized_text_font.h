#pragma once

#include "presentation/labels/localized_text_component.h"

namespace tessaly::presentation {

/// The language's font and mirroring for a label whose text is set by code.
class LocalizedTextFont : public LocalizedTextComponent {
 public:
  /// Whether the label runs from right to left in Arabic; its text must then be shaped in logical order.
  bool NeedArabicRtlSet = false;
  bool NeedArabicScaleInverse = false;

  void Describe(base::Fields& fields) override;

 protected:
  base::Ref<engine::TextGraphic> FindTextField() const override;
  void OnLanguageChange() override;
};

}  // namespace tessaly::presentation
