#include "liveops/ui/widgets/live_ops_localized_text.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "liveops/ui/localization/live_ops_localization.h"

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

void LiveOpsLocalizedText::Apply() {
  if (_label) _label->SetText(LiveOpsLocalization::GetTranslationWithFix(_key));
}

}  // namespace tessaly::liveops
