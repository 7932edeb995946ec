#pragma once

#include <memory>
#include <vector>

#include "liveops/ui/screen/live_ops_event_screen_base.h"

namespace tessaly::ui {
class PageSnap;
}

namespace tessaly::liveops {

class PostcardCard;
class PostcardLevelView;
struct PlayRequestData;

/// The screen of a postcard event: one postcard a stage in a row that the player swipes, each revealed piece by piece
/// as its levels are won, with the count of its pieces. Winning a stage shows its reward on the finished card and
/// then slides to the next one.
class PostcardScreenVc final : public LiveOpsEventScreenBase {
 public:
  void Describe(base::Fields& fields) override;

  const LiveOpsLevel* CurrentLevel() const override;
  const std::vector<base::Ref<PostcardCard>>& Cards() const { return _cards; }
  std::int32_t ShownCard() const;
  std::int32_t PlayableCard() const { return _playableCard; }
  void OnPlayButtonClick();

 private:
  void ShowLogic(base::Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;

  void Build();
  bool TryShowRewardPopup();
  void OnRewardClosed(bool moveOn);
  void OnMoved(int card, bool animated);
  void OnLevelClick(PostcardLevelView& view);
  void TryRun(const LiveOpsLevel& level, engine::Node& button);
  void ShowCounter(std::int32_t card);

  base::Ref<ui::PageSnap> _pageSnap;
  base::Ref<engine::Node> _pages;
  base::Ref<PostcardCard> _cardTemplate;
  base::Ref<engine::Label> _counter;
  base::Ref<engine::Button> _playButton;
  base::Ref<engine::Label> _playText;
  std::vector<base::Ref<PostcardCard>> _cards;
  std::int32_t _playableCard = 0;
  std::shared_ptr<PlayRequestData> _playRequestData;
};

}  // namespace tessaly::liveops
