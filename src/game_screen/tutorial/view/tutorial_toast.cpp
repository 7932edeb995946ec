/*
 * Shows an instruction and replaces it by sinking the old content before the new rises.
 * `SetContent` stores the request in fields and `SwapContent` reads them only when the sink is
 * over, so the latest request is the one that appears. Sinking and rising share one tween handle,
 * which each new request kills first.
 */
#include "game_screen/tutorial/view/tutorial_toast.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "ui/design/design_constants.h"

namespace tessaly::game_screen {
namespace {

constexpr float kRestY = -16;
constexpr float kSinkSeconds = 0.4f;

}  // namespace

void TutorialToast::Describe(base::Fields& fields) {
  TutorialBubble::Describe(fields);
  fields.Required("lettersElement", _lettersElement);
}

void TutorialToast::SetContent(bool isLettersActive, const std::string& text) {
  if (isLettersActive == _isLettersActive && text == _content) return;
  _isLettersActive = isLettersActive;
  _content = text;
  _showSequence.Kill();
  if (_group->Alpha() == 0) {
    SwapContent();
  } else {
    _showSequence = Sink().OnComplete([this] { SwapContent(); });
  }
}

void TutorialToast::Hide() {
  // Killed first, so that a swap still waiting cannot raise the toast again as it leaves.
  _showSequence.Kill();
  _showSequence = Sink().OnComplete([this] { GetNode().Destroy(); });
}

engine::Tween TutorialToast::Sink() {
  return engine::Sequence(this)
      .Append(engine::Tweens::Fade(_group, 0, kSinkSeconds).Eased(ui::DesignConstants::Default))
      .Join(engine::Tweens::MoveY(GetNode(), SunkenY(kRestY), kSinkSeconds).Eased(ui::DesignConstants::Default));
}

void TutorialToast::SwapContent() {
  _lettersElement->SetActive(_isLettersActive);
  ShowText(_content);
  // The first content comes without a sink, so the starting height for `Rise` has to be set here.
  GetNode().SetAnchoredPosition({GetNode().AnchoredPosition().x, SunkenY(kRestY)});
  _showSequence = Rise(GetNode(), kRestY);
}

}  // namespace tessaly::game_screen
