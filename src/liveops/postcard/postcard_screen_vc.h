#pragma once

#include <cstdint>
#include <memory>

#include "liveops/ui/screen/live_ops_event_screen_base.h"

namespace tessaly::engine {
class RawImage;
}
namespace tessaly::ui {
class SafeAreaContent;
}

namespace tessaly::liveops {

class LiveOpsPostcardScreenDynamicConfigurator;
class ParticleMaker;
class PostcardLevelView;
class PostcardPlayButton;
class PostcardsViewer;
class PostcardStageView;
struct PlayRequestData;

/// The screen of a postcard event: one postcard a stage in a row that the player swipes, each revealed piece by piece
/// as its levels are won. Finishing a stage plays a win animation with confetti on its card, then shows the reward,
/// then slides on to the next card.
class PostcardScreenVc final : public LiveOpsEventScreenBase {
 public:
  /// Real seconds between the end of a card's win animation and its reward popup.
  static constexpr float kRewardDelay = 2;
  /// Seconds after the row is built before the level's bubble fades in.
  static constexpr float kPreviewDelay = 0.2f;

  void Describe(base::Fields& fields) override;

  void Open(EventScreenSettings settings) override;
  const LiveOpsLevel* CurrentLevel() const override;

  PostcardLevelView* SelectedLevelView() const { return _selectedLevelView.Get(); }
  void SetSelectedLevelView(PostcardLevelView* view);
  const base::Ref<PostcardsViewer>& CardsViewer() const { return _cardsViewer; }
  /// The card that the row shows.
  std::int32_t ShownCard() const;
  /// The card of the event's stage; the number of cards once every stage is done.
  std::int32_t PlayableCard() const;
  /// While a card's win animation, its confetti and the wait after them hold the input.
  bool IsRewardAnimationRunning() const { return _isRewardAnimationRunning; }
  /// The particle maker made once from its template, far outside the view.
  const base::Ref<ParticleMaker>& ParticleMakerCopy() const { return _particleMakerInstance; }

  void OnPlayButtonClick();

 protected:
  virtual void OnSelectCurrent();
  virtual void OnDeselectCurrent();
  virtual void OnSelectNothing();
  virtual void OnLevelClick(PostcardLevelView& view);
  void OnPreviewClick() override;

 private:
  void ShowLogic(base::Action onComplete) override;
  void HideLogic(base::Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnObjectDestroyed() override;
  /// Sizes the cards for the screen anew and puts the row back on the card shown.
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;
  /// The safe area changes the room of the cards, as a rotation does.
  void OnSafeAreaApplied();
  void LayOutCardsAgain();
  void OnBackButton() override;
  void OnInfoButtonPressed() override;

  void OnShow();
  void CreateParticleMaker();
  float CardSize() const;
  /// Whether a popup was started, and whether the reward moves the row.
  std::pair<bool, bool> TryShowRewardPopup();
  void ShowRewardAnimation(std::int32_t cardIndex, base::Action then);
  void OnWinAnimationFinished(base::Action then);
  void OnRewardClosed(std::int32_t finishedCard);
  void OnMove(std::int32_t target, bool animated);
  void OnStageMissClick();
  /// Rewards not yet shown wait for their popup.
  bool IsRewardPending() const;
  void TryRun();
  void OnFinishTimer();

  base::Ref<PostcardsViewer> _cardsViewer;
  base::Ref<PostcardPlayButton> _playButton;
  base::Ref<ParticleMaker> _particleMakerTemplate;
  base::Ref<engine::RawImage> _rawImage;
  /// Sizes the card for the device and places the row, the dots and the button round it.
  base::Ref<LiveOpsPostcardScreenDynamicConfigurator> _dynamicConfigurator;
  base::Ref<ui::SafeAreaContent> _safeAreaContent;

  /// The event of the last opening, which may end while the screen shows.
  base::Ref<LiveOpsEvent> _gameEvent;
  base::Ref<ParticleMaker> _particleMakerInstance;
  bool _wasVisible = false;
  bool _isRewardAnimationRunning = false;
  std::shared_ptr<PlayRequestData> _playRequestData;
  base::Ref<PostcardLevelView> _selectedLevelView;
};

}  // namespace tessaly::liveops
