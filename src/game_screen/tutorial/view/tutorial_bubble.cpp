#include "game_screen/tutorial/view/tutorial_bubble.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/layout/layout_element.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "presentation/arabic/text_label_ext.h"
#include "presentation/labels/localized_text_component.h"
#include "presentation/localization/localization_controller.h"
#include "ui/design/design_constants.h"

namespace tessaly::game_screen {

namespace Design = ui::DesignConstants::Tutorial;

void TutorialBubble::Describe(base::Fields& fields) {
  fields.Required("text", _text);
  fields.Required("body", _body);
  fields.Required("group", _group);
  fields.Required("sortingLayer", _sortingLayer);
}

void TutorialBubble::SetSortingOrder(int sortingOrder) {
  _sortingLayer->SetSortingOrder(sortingOrder);
}

void TutorialBubble::ShowText(const std::string& text) {
  // The lines of an Arabic text can be put in order only once the label has its font and its width.
  if (const auto font = _text->GetNode().GetComponent<presentation::LocalizedTextComponent>()) font->EnsureStarted();
  _text->SetText(text);
  engine::RebuildLayoutNow(*_body);
  if (presentation::IsApplicationArabic()) {
    // Shapes the runs between the tags one by one, so that the highlighted word keeps its colour in visual order.
    presentation::TextLabelExt::FixArabicLinesTagged(*_text);
    engine::RebuildLayoutNow(*_body);
  }
}

engine::Tween TutorialBubble::Rise(engine::Node& node, float restY) {
  return engine::Sequence(this)
      .Append(engine::Tweens::Fade(_group, 1, Design::TooltipShowDuration).Eased(Design::ToastCurve))
      .Join(engine::Tweens::MoveY(node, restY, Design::TooltipShowDuration).Eased(Design::ToastCurve));
}

float TutorialBubble::SunkenY(float restY) {
  return restY - Design::AnimationOffsetY;
}

}  // namespace tessaly::game_screen
