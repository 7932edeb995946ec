/*
 * Plays the opening and closing of modal windows, each either from below or sideways. Transition
 * wraps both windows in a Side and picks the function for the direction and the open type. The
 * moving window's content goes to SlideIn or SlideOut, which alone carries the completion
 * callback; the scaling, lifting and fading run beside it. Going back undoes what going forward
 * left on the covered window, so each pair has to be changed together.
 */
#include "ui/transitions/modal_window_transition.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "ui/design/design_constants.h"
#include "ui/transitions/window_behaviours.h"
#include "ui/transitions/window_motion.h"

namespace tessaly::ui {
namespace {

using enum ZorTransitionType;
using namespace WindowMotion;
using Modal = ModalWindowTransition;

constexpr float kDuration = Modal::AnimationDuration;

/// One of the two windows. It may be no modal, and then moves as a whole.
struct Side {
  explicit Side(engine::Node& window) : root(window), modal(window.GetComponent<IAnimatedModalWindow>()) {}

  // A modal that has no content node also moves as a whole.
  engine::Node& Content() const { return modal && modal->GetContent() ? *modal->GetContent() : root; }

  engine::Node& root;
  base::Ref<IAnimatedModalWindow> modal;
};

void ForwardNew(const Side& from, const Side& to, base::Action onComplete) {
  // The new background stays off when another modal lies below, and fades in only over a plain
  // window.
  if (to.modal) to.modal->DisableBackground();
  SlideIn(to.Content(), {0, -from.root.Size().y}, kDuration, std::move(onComplete));
  if (!from.modal) {
    if (to.modal) to.modal->PlayBackgroundFade(Forward, kDuration, DesignConstants::Default);
    return;
  }
  engine::Node& covered = from.Content();
  // With a centred pivot, shrinking to 0.95 lowers the top edge by 2.5 percent of the height,
  // which the second term makes up for. For a height of 800 that is 20, plus 12 / 0.95 or about
  // 12.6, so the content moves up by about 32.6 and its top ends about 12.6 higher than before.
  const float rise = Modal::Offset / Modal::ScaleFactor + covered.Size().y * (1 - Modal::ScaleFactor) / 2;
  Paced(engine::Tweens::Scale(covered, Modal::ScaleFactor, kDuration));
  Paced(engine::Tweens::MoveY(covered, covered.AnchoredPosition().y + rise, kDuration));
  // The delay of 0.15 and the fade of 0.15 end together with the slide of 0.3.
  engine::Tweens::After(from.root, Modal::NavigationBarColorChangedDelay, [modal = from.modal] {
    modal->PlayModalFullBlackout(Forward, Modal::NavigationBarColorChangedDuration, DesignConstants::Default);
  }).Unscaled();
}

void BackNew(const Side& from, const Side& to, base::Action onComplete) {
  // The closing window has to lie in front, or the window it uncovers would hide it as it leaves.
  from.root.SetAsLastSibling();
  if (to.modal) to.modal->EnableBackground();
  if (from.modal) from.modal->DisableBackground();
  SlideOut(from.Content(), {0, -from.root.Size().y}, kDuration, std::move(onComplete));
  if (to.modal) {
    Paced(engine::Tweens::Scale(to.Content(), 1, kDuration));
    // The target is 0, not the present y less the rise, because a modal's content rests at (0, 0).
    Paced(engine::Tweens::MoveY(to.Content(), 0, kDuration));
    to.modal->PlayModalFullBlackout(Back, Modal::NavigationBarColorChangedDuration, DesignConstants::Default);
  } else if (from.modal) {
    from.modal->PlayBackgroundFade(Back, kDuration, DesignConstants::Default);
  }
}

void ForwardChange(const Side& from, const Side& to, base::Action onComplete) {
  if (to.modal) {
    to.modal->DisableBackground();
    to.modal->SetMask(true);
  }
  SlideIn(to.Content(), {to.Content().Size().x, 0}, kDuration,
          [oldModal = from.modal, newModal = to.modal, onComplete] {
            base::Invoke(onComplete);
            // The dimming passes from the old modal to the new one only when the slide is over, so
            // the two backgrounds are not on together.
            if (oldModal) oldModal->DisableBackground();
            if (!newModal) return;
            newModal->EnableBackground();
            newModal->SetMask(false);
          });
  if (from.modal) from.modal->PlayModalContentBlackout(Forward, kDuration, DesignConstants::Default);
}

void BackChange(const Side& from, const Side& to, base::Action onComplete) {
  from.root.SetAsLastSibling();
  if (from.modal) {
    from.modal->DisableBackground();
    from.modal->SetMask(true);
  }
  // Here the background passes over at the start, since the closing modal has just given up its
  // own.
  if (to.modal) to.modal->EnableBackground();
  SlideOut(from.Content(), {from.Content().Size().x, 0}, kDuration, [oldModal = from.modal, onComplete] {
    base::Invoke(onComplete);
    if (oldModal) oldModal->SetMask(false);
  });
  if (to.modal) to.modal->PlayModalContentBlackout(Back, kDuration, DesignConstants::Default);
}

}  // namespace

void ModalWindowTransition::Transition(engine::Node& oldWindow, engine::Node& newWindow, base::Action onComplete) {
  const bool isNew = _openType == ModalOpenType::New;
  // The choice is between function pointers, so the four functions must share one signature.
  const auto play = IsForward(_type) ? (isNew ? ForwardNew : ForwardChange) : (isNew ? BackNew : BackChange);
  play(Side(oldWindow), Side(newWindow), std::move(onComplete));
}

}  // namespace tessaly::ui
