/*
 * Fills a tooltip with text, fits its body around it and raises it into place, then runs the
 * caller's action.
 */
#include "game_screen/tutorial/view/tutorial_tooltip.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "ui/design/design_constants.h"

namespace tessaly::game_screen {

namespace Design = ui::DesignConstants::Tutorial;

void TutorialTooltip::SetContent(const std::string& text, base::Action onComplete) {
  ShowText(text);
  // Measures the label, so the text has to be set before this.
  FitHeight();
  _showSequence.Kill();
  _body->SetAnchoredPosition({_body->AnchoredPosition().x, SunkenY(Design::YOffset)});
  // A tooltip that is already showing also restarts from unseen, without sinking first.
  _group->SetAlpha(0);
  _showSequence = Rise(*_body, Design::YOffset).OnComplete(std::move(onComplete));
}

void TutorialTooltip::FitHeight() {
  // The margin counts twice, for above and below the text.
  _body->SetSize(engine::Axis::Vertical, _text->PreferredHeight() + 2 * Design::TooltipMargin);
}

void FlexibleTutorialTooltip::SetBodyWidth(float countersBackWidth) {
  _body->SetSize(engine::Axis::Horizontal, countersBackWidth);
}

}  // namespace tessaly::game_screen
