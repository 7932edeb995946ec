#pragma once

#include <string_view>

#include "liveops/ui/widgets/live_ops_multi_text_button.h"

namespace tessaly::engine {
class Label;
}
namespace tessaly::ui {
class PageSnap;
}

// What the reward and the tutorial popups share in turning their pages.

namespace tessaly::liveops {

/// Puts the pager on `count` pages of `pageWidth`, on page `first` held inside them; with no page, the button reads
/// Done, for it can only end the popup.
void ShowSlides(ui::PageSnap& snap, LiveOpsMultiTextButtonTwoStates& button, int count, float pageWidth, int first);
/// Next before the last page, Done on it.
LiveOpsMultiTextButtonTwoStates::States ButtonStateFor(int page, int count);
/// Sets the title to the live-ops text of `key` in the language's font, and answers the height it needs.
float ApplyTitle(engine::Label& title, std::string_view key);

}  // namespace tessaly::liveops
