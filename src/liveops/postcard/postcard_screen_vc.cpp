#include "liveops/postcard/postcard_screen_vc.h"

#include <algorithm>

#include "base/format.h"
#include "core/utils/routine_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_notifier.h"
#include "liveops/postcard/postcard_card.h"
#include "liveops/postcard/postcard_row_rules.h"
#include "liveops/ui/banner/live_ops_banner_timer.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "liveops/ui/popups/event_reward_pop_up_vc.h"
#include "ui/slides/page_snap.h"

namespace tessaly::liveops {

void PostcardScreenVc::Describe(base::Fields& fields) {
  LiveOpsEventScreenBase::Describe(fields);
  fields.Required("pageSnap", _pageSnap);
  fields.Required("pages", _pages);
  fields.Required("cardTemplate", _cardTemplate);
  fields.Optional("counter", _counter);
  fields.Required("playButton", _playButton);
  fields.Optional("playText", _playText);
}

std::int32_t PostcardScreenVc::ShownCard() const {
  return _pageSnap ? _pageSnap->CurrentIndex() : 0;
}

const LiveOpsLevel* PostcardScreenVc::CurrentLevel() const {
  return FirstIncompleteLevel();
}

void PostcardScreenVc::ShowLogic(base::Action onComplete) {
  LiveOpsEventScreenBase::ShowLogic([] {});
  GetNode().SetAsLastSibling();
  LiveOpsEvent* event = Event();
  if (event && !CheckEventLost(true)) {
    ListenToAppPopups();
    StartCountdown(nullptr);
    if (ScreenSettings().Placement != OpenPlacement::none || _cards.empty()) Build();
  }
  if (onComplete) onComplete();
}

void PostcardScreenVc::Build() {
  const LiveOpsEvent* event = Event();
  const auto* levels = event ? event->GetAllLevels() : nullptr;
  for (const auto& card : _cards) {
    if (card) card->GetNode().Destroy();
  }
  _cards.clear();
  if (!levels || levels->empty()) return;
  std::int32_t stageCount = 0;
  for (const LiveOpsLevel& level : *levels) stageCount = std::max(stageCount, level.Stage + 1);
  const std::int32_t eventStage = event->Progress().EventStage;
  // The stage count once every stage is done; the row then shows the last card.
  _playableCard = std::clamp(eventStage, 0, stageCount);
  for (std::int32_t stage = 0; stage < stageCount; ++stage) {
    std::vector<const LiveOpsLevel*> stageLevels;
    for (const LiveOpsLevel& level : *levels) {
      if (level.Stage == stage) stageLevels.push_back(&level);
    }
    PostcardCard& card = engine::Instantiate(*_cardTemplate, _pages);
    card.GetNode().SetActive(true);
    card.Setup(stage, stageLevels, EventsController->GetCustomAward(stage + 1), stage == _playableCard,
               [this](PostcardLevelView& view) { OnLevelClick(view); });
    _cards.push_back(&card);
  }
  // Heard also under a popup: the slide after a reward runs while the popup closes.
  _pageSnap->Moved.UnsubscribeAll(this);
  _pageSnap->Moved.Subscribe(this, &PostcardScreenVc::OnMoved);
  _pageSnap->LayOutPages();
  _pageSnap->Configure(stageCount);
  const bool rewardMoves = TryShowRewardPopup();
  if (!event->Progress().NotVisitedRewards) TryShowTutorial();
  if (!rewardMoves) {
    const std::int32_t page = ScreenSettings().CurrentPage;
    _pageSnap->ChangePage(page != -1 ? page : std::min(_playableCard, stageCount - 1), false);
  }
  ShowCounter(ShownCard());
}

bool PostcardScreenVc::TryShowRewardPopup() {
  LiveOpsEvent* event = Event();
  if (!event || !event->Progress().NotVisitedRewards) return false;
  const auto& pending = *event->Progress().NotVisitedRewards;
  const bool hasMedal = std::any_of(pending.begin(), pending.end(), [](const LiveOpsRewardItem_v3& reward) {
    return reward.Type == LiveOpsRewardType::Medal;
  });
  const std::vector<LiveOpsRewardItem_v3> rewards = EventsController->GetRewardsToShow(pending);
  if (rewards.empty()) {
    event->VisitReward();
    return false;
  }
  if (hasMedal) _pageSnap->ChangePage(PostcardFinishedCard(_playableCard), false);
  const bool moveOn = hasMedal && event->State() != LiveOpsEventState::Won;
  EventRewardPopupSettings settings{.Rewards = rewards,
                                    .EventId = event->Id(),
                                    .EventName = event->AnalyticsId(),
                                    .SegmentId = event->SegmentId(),
                                    .Placement = OpenPlacement::ge_screen,
                                    .OnCloseCallback = base::Guard(this, [this, moveOn] { OnRewardClosed(moveOn); })};
  if (EventsController->Sounds()) EventsController->Sounds()->PlaySound(SoundPlacement::WinSound);
  core::RoutineManager::StartCor(OpenRewardPopupNextFrame(_manager, std::move(settings)));
  return hasMedal;
}

void PostcardScreenVc::OnRewardClosed(bool moveOn) {
  if (CheckEventLost(true) || !moveOn) return;
  if (const auto next = PostcardSelectedCard(_playableCard, std::int32_t(_cards.size()), true)) {
    _pageSnap->ChangePage(*next, true);
  }
}

void PostcardScreenVc::OnSubscribe() {
  LiveOpsEventScreenBase::OnSubscribe();
  _playButton->Clicked.Subscribe(this, &PostcardScreenVc::OnPlayButtonClick);
}

void PostcardScreenVc::OnUnsubscribe() {
  LiveOpsEventScreenBase::OnUnsubscribe();
  _playButton->Clicked.UnsubscribeAll(this);
}

void PostcardScreenVc::OnMoved(int card, bool /*animated*/) {
  ShowCounter(card);
}

void PostcardScreenVc::ShowCounter(std::int32_t card) {
  if (card < 0 || card >= std::int32_t(_cards.size())) return;
  const PostcardCard& shown = *_cards[std::size_t(card)];
  if (_counter) {
    _counter->SetText(LiveOpsLocalization::FixArabic(
        base::Format(LiveOpsLocalization::GetTranslation(LiveOpsLKeys::liveops_postcard_progress),
                     shown.CompleteCount(), shown.LevelsCount())));
  }
  if (_playText) {
    const bool playable = card == _playableCard;
    _playText->SetText(
        LiveOpsLocalization::GetTranslationWithFix(playable ? "liveops_banner_play" : "liveops_postcard_go_current"));
  }
}

void PostcardScreenVc::OnPlayButtonClick() {
  if (!IsSubscribed()) return;
  SoundClick();
  const std::int32_t shown = ShownCard();
  if (shown != _playableCard) {
    _pageSnap->ChangePage(std::min(_playableCard, std::int32_t(_cards.size()) - 1), true);
    return;
  }
  if (shown < 0 || shown >= std::int32_t(_cards.size())) return;
  for (const auto& cell : _cards[std::size_t(shown)]->Cells()) {
    if (cell && cell->IsCurrent()) return TryRun(cell->Level(), _playButton->GetNode());
  }
}

void PostcardScreenVc::OnLevelClick(PostcardLevelView& view) {
  if (!IsSubscribed()) return;
  SoundClick();
  TryRun(view.Level(), view.GetNode());
}

void PostcardScreenVc::TryRun(const LiveOpsLevel& level, engine::Node& button) {
  const LiveOpsEvent* event = Event();
  if (!event || event->State() != LiveOpsEventState::Started) return;
  AnalyticsClosePopup(CloseAction::play);
  _playRequestData = RequestLevelStart(level, button);
}

}  // namespace tessaly::liveops
