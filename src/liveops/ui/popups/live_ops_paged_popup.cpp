#include "liveops/ui/popups/live_ops_paged_popup.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "presentation/labels/localized_text_font.h"
#include "ui/slides/page_snap.h"

namespace tessaly::liveops {

void ShowSlides(ui::PageSnap& snap, LiveOpsMultiTextButtonTwoStates& button, int count, float pageWidth, int first) {
  snap.SetPageWidth(pageWidth);
  snap.Configure(count);
  if (count == 0) return button.SetState(LiveOpsMultiTextButtonTwoStates::States::Done);
  snap.ChangePage(std::clamp(first, 0, count - 1), false);
}

LiveOpsMultiTextButtonTwoStates::States ButtonStateFor(int page, int count) {
  return page >= count - 1 ? LiveOpsMultiTextButtonTwoStates::States::Done
                           : LiveOpsMultiTextButtonTwoStates::States::Next;
}

float ApplyTitle(engine::Label& title, std::string_view key) {
  title.SetText(LiveOpsLocalization::GetTranslationWithFix(key));
  // Measured before its first frame, so its font must be the language's already.
  if (const auto font = title.GetNode().GetComponent<presentation::LocalizedTextFont>()) font->EnsureStarted();
  return title.PreferredHeight();
}

}  // namespace tessaly::liveops
