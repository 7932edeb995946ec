#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/event.h"
#include "base/guard.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class ScrollView;
}
namespace tessaly::ui {
class PageSnap;
}

namespace tessaly::liveops {

class LiveOpsController;
class LiveOpsEvent;
class PostcardLevelView;
class PostcardStageView;

/// Told of every move of the postcard row: the card it selects, and whether it slides there.
using PostcardsViewerOnMoveDelegate = base::Event<std::int32_t, bool>;

/// The row of postcards, one a stage, that the player swipes one card at a time. The card shown is at full opacity and
/// the others dimmed; the row lies in a viewport one card wide, so that its neighbours peek in at the sides.
///
///     - PostcardsViewer: {stageCard: card, contentParent: viewport/pages, scrollRect: viewport, pageSnap: .}
class PostcardsViewer final : public engine::Component {
 public:
  static constexpr float _moveDuration = 0.33f;

  PostcardsViewerOnMoveDelegate OnMove;

  void Describe(base::Fields& fields) override;

  /// `soundClick` plays when a swipe turns a card.
  void Open(base::Action soundClick);
  /// Builds one card a stage; answers the level to select, of the card to play.
  PostcardLevelView* Show(std::int32_t stageCount, const base::Ref<LiveOpsController>& controller,
                          const LiveOpsEvent& event, std::function<void(PostcardLevelView&)> onLevelClick,
                          base::Action onMissClick, float cardSize);
  void SetPlayableCardIndex(std::int32_t index) { _playableCardIndex = index; }
  void Subscribe();
  void Unsubscribe();
  void Hide();
  void OnOrientationChanged(float cardSize);
  /// Clamped, to the last card at most; otherwise round the row, so that one past the last card is the first.
  void MoveContentToSlideIndex(std::int32_t target, bool withAnimation, float duration, bool notify, bool clamped);
  void MoveToPreviousSlide();
  void MoveToNextSlide();

  std::int32_t SelectedSlideIndex() const { return _selectedSlideIndex; }
  std::int32_t PlayableCardIndex() const { return _playableCardIndex; }
  const std::vector<base::Ref<PostcardStageView>>& StageViews() const { return _stageViews; }
  bool IsMoving() const;

 private:
  void ConfigureLayout();
  void OnSnapMoved(int index, bool animated);
  void OnSwiped(int index);

  base::Ref<PostcardStageView> _stageCardTemplate;
  base::Ref<engine::Node> _contentParent;
  base::Ref<engine::ScrollView> _scrollRect;
  /// Snaps the row to a card after a drag, and slides it.
  base::Ref<ui::PageSnap> _pageSnap;
  bool _alphaForSlides = true;
  bool _alphaForSlidesCounters = true;
  float _cardSpace = 10;

  base::Action _soundClick;
  std::int32_t _count = 0;
  float _cardSize = 0;
  std::int32_t _playableCardIndex = 0;
  std::int32_t _selectedSlideIndex = 0;
  /// Whether the move under way is told through `OnMove`; swipes always are.
  bool _notify = true;
  std::vector<base::Ref<engine::Node>> _slides;
  std::vector<base::Ref<PostcardStageView>> _stageViews;
};

}  // namespace tessaly::liveops
