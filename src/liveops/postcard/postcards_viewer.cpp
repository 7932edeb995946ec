/*
 * Builds the row of stage cards, lays it out and keeps the cards in step with the page snap. Each
 * move, by swipe or by code, comes back through the snap's Moved event to OnSnapMoved, which
 * updates the cards and then tells the listeners of OnMove. Show has to run first, as it makes the
 * cards and subscribes to Moved. Subscribe and Unsubscribe switch only the player's input, so the
 * row can still be moved by code in between.
 */
#include "liveops/postcard/postcards_viewer.h"

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/widgets/scroll_view.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/postcard/postcard_row_rules.h"
#include "liveops/postcard/postcard_stage_view.h"
#include "ui/slides/page_snap.h"

namespace tessaly::liveops {

void PostcardsViewer::Describe(base::Fields& fields) {
  fields.Required("stageCard", _stageCardTemplate);
  fields.Required("contentParent", _contentParent);
  fields.Required("scrollRect", _scrollRect);
  fields.Required("pageSnap", _pageSnap);
  fields.Optional("alphaForSlides", _alphaForSlides);
  fields.Optional("alphaForSlidesCounters", _alphaForSlidesCounters);
  fields.Optional("cardSpace", _cardSpace);
}

void PostcardsViewer::Open(base::Action soundClick) {
  _soundClick = std::move(soundClick);
}

PostcardLevelView* PostcardsViewer::Show(std::int32_t stageCount, const base::Ref<LiveOpsController>& controller,
                                         const LiveOpsEvent& event,
                                         std::function<void(PostcardLevelView&)> onLevelClick, base::Action onMissClick,
                                         float cardSize) {
  // The old cards and both lists go together, so no later loop reaches a card of the previous row.
  for (const auto& child : _contentParent->Children()) child->Destroy();
  _slides.clear();
  _stageViews.clear();
  _count = stageCount;
  _cardSize = cardSize;

  const auto* levels = event.GetAllLevels();
  PostcardLevelView* selection = nullptr;
  for (std::int32_t stage = 0; stage < stageCount; ++stage) {
    std::vector<const LiveOpsLevel*> stageLevels;
    // Without levels the cards are still built, each with an empty list.
    if (levels) {
      for (const LiveOpsLevel& level : *levels) {
        // Levels keep the event's order within their stage, and that order decides which one a
        // card selects.
        if (level.Stage == stage) stageLevels.push_back(&level);
      }
    }
    PostcardStageView& card = engine::Instantiate(*_stageCardTemplate, _contentParent);
    card.GetNode().SetActive(true);
    // Passing whether a level is already selected keeps later cards from becoming playable once
    // one has answered.
    PostcardLevelView* selected = card.Initialize(controller, stageLevels, event, stage, onLevelClick, onMissClick,
                                                  selection != nullptr, cardSize);
    if (!selection) selection = selected;
    _stageViews.push_back(&card);
    _slides.push_back(&card.GetNode());
  }
  // Needs the complete row, since it places every slide and sizes every card in the lists.
  ConfigureLayout();
  // Heard also without input: the row slides on after a reward while the popup closes.
  _pageSnap->Moved.Unsubscribe(this, &PostcardsViewer::OnSnapMoved);
  // The removal just before keeps this to one subscription when Show runs again; two would raise
  // OnMove twice for a move.
  _pageSnap->Moved.Subscribe(this, &PostcardsViewer::OnSnapMoved);
  return selection;
}

void PostcardsViewer::ConfigureLayout() {
  _scrollRect->GetNode().SetSize(engine::Axis::Horizontal, _cardSize);
  const float step = _cardSize + _cardSpace;
  // The last card has no gap after it. Three cards of 600 with a space of 40 have a step of 640
  // and a row of 1880, and start at 0, 640 and 1280. An empty row gets 0 instead of a negative
  // width.
  const float rowWidth = _count > 0 ? step * static_cast<float>(_count) - _cardSpace : 0;
  _contentParent->SetSize(engine::Axis::Horizontal, rowWidth);
  for (std::size_t i = 0; i < _slides.size(); ++i) {
    engine::Node& slide = *_slides[i];
    // Anchor and pivot on the left edge make the position below the distance of the card's left
    // side from the row's start.
    slide.SetAnchors({0, 0.5f}, {0, 0.5f});
    slide.SetPivot({0, 0.5f});
    slide.SetSize({_cardSize, _cardSize});
    slide.SetAnchoredPosition({step * static_cast<float>(i), 0});
  }
  for (const auto& card : _stageViews) {
    if (card) card->Resize(_cardSize);
  }
  // The snap gets the same width and spacing as the slides, so that its pages match where the
  // cards were placed.
  _pageSnap->SetPageWidth(_cardSize);
  _pageSnap->SetSpacing(_cardSpace);
  _pageSnap->Configure(_count);
}

void PostcardsViewer::Subscribe() {
  _pageSnap->PageSwiped.Subscribe(this, &PostcardsViewer::OnSwiped);
  _pageSnap->SetEnabled(true);
  _scrollRect->SetEnabled(true);
}

void PostcardsViewer::Unsubscribe() {
  // Moved stays subscribed here, so cards and listeners still follow the row while input is off.
  _pageSnap->PageSwiped.Unsubscribe(this, &PostcardsViewer::OnSwiped);
  _pageSnap->ForgetDrag();
  _pageSnap->SetEnabled(false);
  _scrollRect->SetEnabled(false);
}

void PostcardsViewer::Hide() {
  _pageSnap->StopMove(true);
  for (const auto& card : _stageViews) {
    if (card) card->StopAnimation();
  }
}

// Resizes the existing cards instead of building them again, so their level views and the selected
// level remain valid.
void PostcardsViewer::OnOrientationChanged(float cardSize) {
  _cardSize = cardSize;
  ConfigureLayout();
}

bool PostcardsViewer::IsMoving() const {
  return _pageSnap->IsMoving();
}

void PostcardsViewer::MoveContentToSlideIndex(std::int32_t target, bool withAnimation, float duration, bool notify,
                                              bool clamped) {
  // A running move is ended even if the target then turns out to give no card.
  _pageSnap->StopMove(true);
  const auto selected = PostcardSelectedCard(target, _count, clamped);
  if (!selected) return;
  // Both the notify flag and the duration hold for this one page change and are put back after it,
  // so later swipes report their moves and take the usual time.
  _notify = notify;
  _pageSnap->SetMoveSeconds(duration);
  _pageSnap->ChangePage(*selected, withAnimation);
  _pageSnap->SetMoveSeconds(_moveDuration);
  _notify = true;
}

void PostcardsViewer::MoveToPreviousSlide() {
  // From card 0 this asks for -1 without clamping, and the row stays put if the rule answers no
  // card.
  MoveContentToSlideIndex(_selectedSlideIndex - 1, true, _moveDuration, true, false);
}

void PostcardsViewer::MoveToNextSlide() {
  MoveContentToSlideIndex(_selectedSlideIndex + 1, true, _moveDuration, true, false);
}

void PostcardsViewer::OnSnapMoved(int index, bool animated) {
  // The index and the cards are brought up to date before OnMove is raised, so a listener that
  // moves the row again or reads the cards starts from the new state.
  _selectedSlideIndex = index;
  for (std::size_t i = 0; i < _stageViews.size(); ++i) {
    PostcardStageView& card = *_stageViews[i];
    const bool shown = static_cast<int>(i) == index;
    if (_alphaForSlides) card.SetUpAlpha(shown);
    if (_alphaForSlidesCounters) card.SetupAlphaToCounter(shown, animated);
    card.SetupAnimation(shown);
  }
  if (_notify) OnMove.Raise(index, animated);
}

void PostcardsViewer::OnSwiped(int /*index*/) {
  // Tied to swipes and not to Moved, so moves made by code stay silent.
  if (_soundClick) _soundClick();
}

}  // namespace tessaly::liveops
