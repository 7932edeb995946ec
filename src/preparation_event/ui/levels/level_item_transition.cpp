/*
 * Builds the tween sequence for one change of an item's state, or returns nothing when the pair of
 * states has no animation. The big nodes do the moving, while the small ones serve as the sizes
 * and places to start from or shrink to. Each sequence ends with a callback that sets the final
 * values outright and then reports completion.
 */
#include "preparation_event/ui/levels/level_item_transition.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::preparation_event {
namespace {

namespace Tweens = engine::Tweens;
using State = EventPreparationLevelState;
using engine::Vec2;

bool IsIcon(State state) {
  return state == State::CurrentIcon || state == State::CurrentIconCrown;
}

bool IsCompletedVip(State state) {
  return state == State::CompletedVip || state == State::CompletedVipCrown;
}

}  // namespace

void EventPreparationLevelItemTransition::Describe(base::Fields& fields) {
  fields.Optional("scaleUp", _scaleUp);
  fields.Optional("scaleDown", _scaleDown);
  fields.Required("bigBackground", _bigBackground);
  fields.Required("smallBackground", _smallBackground);
  fields.Required("bigIcon", _bigIcon);
  fields.Required("smallIcon", _smallIcon);
  fields.Required("bigCrown", _bigCrown);
  fields.Required("smallCrown", _smallCrown);
  fields.Required("giftBox", _giftBox);
  fields.Required("lockedGiftBox", _lockedGiftBox);
  fields.Required("progressGroup", _progressGroup);
  fields.Required("text", _text);
}

void EventPreparationLevelItemTransition::AppendBounce(engine::Sequence& sequence, engine::Node& first,
                                                       engine::Node& second) const {
  // Both nodes take each step together, and the steps follow one another: 0.1 + 0.083 + 0.083,
  // about 0.27 seconds in all.
  for (const auto& [scale, seconds] :
       {std::pair{_scaleUp, Duration6}, std::pair{_scaleDown, Duration5}, std::pair{Vec2{1, 1}, Duration5}}) {
    sequence.Append(Tweens::Scale(first, scale, seconds));
    sequence.Join(Tweens::Scale(second, scale, seconds));
  }
}

std::optional<engine::Sequence> EventPreparationLevelItemTransition::GetSequence(State lastState, State state,
                                                                                 base::Action updateView,
                                                                                 base::Action onComplete) {
  engine::Node& bigBackground = *_bigBackground;
  engine::Node& bigIcon = *_bigIcon;
  engine::Node& bigCrown = *_bigCrown;
  // These values are taken as the resting layout and written back at the end. An earlier sequence
  // on the same nodes must therefore be finished first, or a half-grown size would become the new
  // resting size.
  const Vec2 backgroundSize = bigBackground.SizeDelta();
  const Vec2 iconSize = bigIcon.SizeDelta();
  const Vec2 crownSize = bigCrown.SizeDelta();
  const Vec2 crownPosition = bigCrown.AnchoredPosition();
  // The end steps are completion callbacks, which also run when the item ends the sequence early.
  const auto done = [onComplete] {
    if (onComplete) onComplete();
  };

  engine::Sequence sequence(*this);
  // Tested first, so a change to an icon state plays this growth whatever the previous state was.
  if (IsIcon(state)) {
    // The new state's graphics are drawn before the sizes drop to zero, so the icon and crown grow
    // from nothing within the finished view.
    if (updateView) updateView();
    bigIcon.SetSizeDelta({});
    bigCrown.SetSizeDelta({});
    sequence.Append(Tweens::SizeDelta(bigIcon, iconSize, Duration12));
    sequence.Join(Tweens::SizeDelta(bigCrown, crownSize, Duration12));
    AppendBounce(sequence, bigIcon, bigCrown);
    sequence.OnComplete(*this, [this, iconSize, crownSize, done] {
      _bigIcon->SetSizeDelta(iconSize);
      _bigCrown->SetSizeDelta(crownSize);
      _bigIcon->SetScale(1);
      _bigCrown->SetScale(1);
      done();
    });
    return sequence;
  }
  if (IsIcon(lastState)) {
    // Leaving an icon state is animated only towards a completed VIP state.
    if (!IsCompletedVip(state)) return std::nullopt;
    sequence.Append(Tweens::SizeDelta(bigBackground, _smallBackground->SizeDelta(), DurationDefault));
    sequence.Join(Tweens::SizeDelta(bigIcon, _smallIcon->SizeDelta(), DurationDefault));
    sequence.Join(Tweens::SizeDelta(bigCrown, _smallCrown->SizeDelta(), DurationDefault));
    sequence.Join(Tweens::Move(bigCrown, _smallCrown->AnchoredPosition(), DurationDefault));
    // The view is redrawn only now, so the old graphics stay up while they shrink. The big nodes
    // get their resting size and place back first, because the next call reads them from there.
    sequence.OnComplete(*this, [this, backgroundSize, iconSize, crownSize, crownPosition, updateView, done] {
      _bigBackground->SetSizeDelta(backgroundSize);
      _bigIcon->SetSizeDelta(iconSize);
      _bigCrown->SetSizeDelta(crownSize);
      _bigCrown->SetAnchoredPosition(crownPosition);
      if (updateView) updateView();
      done();
    });
    return sequence;
  }
  if (lastState == State::Locked && state == State::CurrentEmpty) {
    bigBackground.SetActive(true);
    _smallBackground->SetActive(false);
    // The big background takes over at the small one's size, so the swap shows no jump before it
    // grows. `updateView` is not called for this pair; the nodes are switched directly.
    bigBackground.SetSizeDelta(_smallBackground->SizeDelta());
    const base::Ref<engine::Image> locked = _lockedGiftBox;
    sequence.Append(Tweens::SizeDelta(bigBackground, backgroundSize, DurationDefault));
    sequence.Join(Tweens::Fade(*locked, 0, DurationDefault));
    sequence.OnComplete(*this, [this, backgroundSize, locked, done] {
      _bigBackground->SetSizeDelta(backgroundSize);
      if (locked) {
        // The fade left the image transparent. Its colour is restored for the next time it is
        // shown, and the node is hidden in the same step.
        locked->SetColor(engine::Color::White());
        locked->GetNode().SetActive(false);
      }
      done();
    });
    return sequence;
  }
  if (lastState == State::CurrentEmpty && state == State::Current) {
    // Comes before the scales and alpha are zeroed, so the redraw cannot undo the starting values
    // set below.
    if (updateView) updateView();
    engine::Node& text = *_text;
    engine::Node& gift = *_giftBox;
    const base::Ref<engine::CanvasGroup> progress = _progressGroup;
    text.SetScale(0);
    gift.SetScale(0);
    progress->SetAlpha(0);
    sequence.Append(Tweens::Scale(text, 1, Duration12));
    sequence.Join(Tweens::Scale(gift, 1, Duration12));
    sequence.Join(Tweens::Fade(*progress, 1, Duration12));
    // The bounce follows the growth, so the whole sequence takes about 0.47 seconds; the progress
    // group has faded in by then.
    AppendBounce(sequence, text, gift);
    sequence.OnComplete(*this, [this, progress, done] {
      _text->SetScale(1);
      _giftBox->SetScale(1);
      if (progress) progress->SetAlpha(1);
      done();
    });
    return sequence;
  }
  // Neither callback has run on this path, so the caller must redraw the item itself.
  return std::nullopt;
}

}  // namespace tessaly::preparation_event
