/*
 * Writes a card's progress text, shows or hides its panel, and fades the canvas group round it.
 * The panel's active state and the group's alpha are set apart from each other, so a counter that
 * is active can still be faded out.
 */
#include "liveops/postcard/postcard_stage_counter.h"

#include "base/format.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "liveops/ui/localization/live_ops_localization.h"

namespace tessaly::liveops {

void PostcardStageCounter::Describe(base::Fields& fields) {
  fields.Required("levelsCountPanel", levelsCountPanel);
  fields.Required("levelsCount", levelsCount);
  fields.Optional("counterCanvasGroup", _counterCanvasGroup);
}

void PostcardStageCounter::Activate(std::int32_t solved, std::int32_t total) {
  SetActiveState(true);
  SetupCountProgress(solved, total);
}

void PostcardStageCounter::SetActiveState(bool active) {
  levelsCountPanel->SetActive(active);
}

void PostcardStageCounter::SetupCountProgress(std::int32_t count, std::int32_t total) {
  const std::string mask = LiveOpsLocalization::GetTranslation(LiveOpsLKeys::liveops_postcard_progress);
  if (!LiveOpsLocalization::IsArabic()) return levelsCount->SetText(base::Format(mask, count, total));
  // The numbers are converted before they go into the mask, so for Arabic it receives two strings
  // in place of two integers.
  levelsCount->SetText(base::Format(mask, LiveOpsLocalization::FixArabic(std::to_string(count)),
                                    LiveOpsLocalization::FixArabic(std::to_string(total))));
}

void PostcardStageCounter::SetupAlphaToCounter(bool shown, bool animated) {
  // Ends a running fade first, since otherwise it would go on writing over the alpha set below.
  _tween.Complete();
  if (!_counterCanvasGroup) return;
  const float alpha = shown ? 1.0f : 0.0f;
  if (!animated) return _counterCanvasGroup->SetAlpha(alpha);
  _tween = engine::Tweens::Fade(*_counterCanvasGroup, alpha, 0.33f).Unscaled();
}

}  // namespace tessaly::liveops
