#include "liveops/ui/widgets/live_ops_localized_text.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "presentation/arabic/text_label_ext.h"

namespace tessaly::liveops {

void LiveOpsLocalizedText::Describe(base::Fields& fields) {
  fields.Required("label", _label);
  fields.Required("key", _key);
}

void LiveOpsLocalizedText::OnEnable() {
  LiveOpsLocalization::LanguageChanged().Subscribe(this, &LiveOpsLocalizedText::Apply);
  Apply();
}

void LiveOpsLocalizedText::OnDisable() {
  LiveOpsLocalization::LanguageChanged().UnsubscribeAll(this);
}

void LiveOpsLocalizedText::SetCount(int count) {
  _count = count;
  Apply();
}

void LiveOpsLocalizedText::OnRectSizeChanged() {
  OrderArabicLines();
}

void LiveOpsLocalizedText::Apply() {
  if (!_label) return;
  const std::string text = _count ? LiveOpsLocalization::GetCountedTranslationWithFix(_key, *_count)
                                  : LiveOpsLocalization::GetTranslationWithFix(_key);
  // The event's pack brings the texts: they are shown as text, not markup.
  _label->SetMarkup(false);
  _label->SetText(text);
  _shapedArabic = LiveOpsLocalization::IsArabic() ? text : std::string();
  OrderArabicLines();
}

void LiveOpsLocalizedText::OrderArabicLines() {
  if (_shapedArabic.empty() || !_label || _label->GetNode().Size().x <= 0) return;
  presentation::TextLabelExt::FixArabicLines(*_label, true, _shapedArabic);
}

}  // namespace tessaly::liveops
