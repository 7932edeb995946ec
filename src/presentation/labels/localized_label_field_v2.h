#pragma once

#include <string>

#include "presentation/labels/localized_text_component.h"

namespace tessaly::presentation {

/// Shows the text of a key. In Arabic the label itself runs from right to left, so its lines need no reordering.
class LocalizedLabelFieldV2 : public LocalizedTextComponent {
 public:
  bool NeedArabicFix = true;
  bool NeedScaleInverse = true;
  bool NeedPreserveTags = false;

  void Describe(base::Fields& fields) override;

  const std::string& Key() const { return _key; }
  void SetKey(std::string key);

 protected:
  void OnLanguageChange() override { ApplyText(); }
  void OnTextComponentsUpdate() override { ApplyText(); }

 private:
  void ApplyText();

  std::string _key;
};

}  // namespace tessaly::presentation
