#pragma once

#include <optional>
#include <string>

#include "presentation/arabic/arabic_tagged_string.h"
#include "presentation/labels/localized_text_component.h"

namespace tessaly::presentation {

/// Shows the text of a key. Arabic is shaped into visual order, and its wrapped lines can be put into reading order.
class LocalizedLabelField : public LocalizedTextComponent {
 public:
  bool NeedUpdateFonts = true;
  bool NeedArabicFix = true;
  bool NeedArabicScaleInverse = true;
  bool NeedPreserveTags = false;
  /// For a label that can wrap; with the second, also each time its width changes.
  bool NeedFixLinesOrder = false;
  bool NeedFixLinesOrderDynamically = false;
  bool UseHinduIfPossible = true;

  void Describe(base::Fields& fields) override;

  const std::string& KeyProperty() const { return _key; }
  /// Shows the text at once, or at the start.
  void SetKeyProperty(std::string key);

 protected:
  void OnCreate() override;
  /// A hidden label hears of no change of size.
  void OnEnable() override { FollowWidth(); }
  void OnRectSizeChanged() override;
  void OnLanguageChange() override { ApplyText(); }
  void OnTextComponentsUpdate() override { ApplyText(); }
  void UpdateFonts() override;

 private:
  /// Widths closer than this count as equal.
  static constexpr float kRectTransformSizeDelta = 0.1f;

  void ApplyText();
  std::string Shape(const std::string& text);
  void FollowWidth();
  void FixLinesOrder();

  std::string _key;
  /// Where older templates keep the key.
  std::string _legacyKey;
  /// Empty unless the lines of an Arabic text are being kept in order.
  std::string _arabicTextWithoutBreaks;
  std::optional<ArabicTaggedString> _taggedString;
  float _previousTransformWidth = 0;
  bool _hasDelayedLinesOrderFix = false;
};

}  // namespace tessaly::presentation
