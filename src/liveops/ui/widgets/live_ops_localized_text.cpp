/*
 * Shows one translated text on a label, in its counted form once a count is set. Enabling, a
 * language change and `SetCount` all end in `Apply`, which builds the text from the current key
 * and count.
 */
#include "liveops/ui/widgets/live_ops_localized_text.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::liveops {

void LiveOpsLocalizedText::Describe(base::Fields& fields) {
  fields.Required("label", _label);
  fields.RequiredKey("key", _key, kLiveOpsTextKeys);
}

void LiveOpsLocalizedText::OnEnable() {
  LiveOpsLocalization::LanguageChanged().Subscribe(this, &LiveOpsLocalizedText::Apply);
  // Catches up with a language change that came while the component was disabled and not
  // subscribed.
  Apply();
}

void LiveOpsLocalizedText::OnDisable() {
  LiveOpsLocalization::LanguageChanged().UnsubscribeAll(this);
}

void LiveOpsLocalizedText::SetCount(int count) {
  _count = count;
  Apply();
}

void LiveOpsLocalizedText::Apply() {
  if (!_label) return;
  // Tests whether a count was set, so a count of 0 still takes the counted form.
  const presentation::OutsideText text = _count ? LiveOpsLocalization::GetCountedTranslation(_key, *_count)
                                                : presentation::OutsideText(LiveOpsLocalization::GetTranslation(_key));
  presentation::ShowOutsideText(*_label, text, LiveOpsLocalization::Localization().get());
}

}  // namespace tessaly::liveops
