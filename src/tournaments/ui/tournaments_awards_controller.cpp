/*
 * Turns tournament achievements into awards of the collection and handles the trophy pictures. The
 * awards manager is read from the root's data on each call and may be absent, in which case the
 * steps that need it are skipped. The helper builds two records for one trophy: the claim that
 * goes to the manager and the collected award that listeners of `ApplyReward` receive.
 */
#include "tournaments/ui/tournaments_awards_controller.h"

#include "awards/core/awards_manager.h"
#include "awards/core/claim_award_model.h"
#include "core/extensions/date_times.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"

namespace tessaly::tournaments {

awards::ClaimAwardModel TournamentsAwardsHelper::GetClaimAwardModel(std::uint32_t awardResourceId) {
  return awards::ClaimAwardModel(awardResourceId, awards::AwardType::Event, /*isSyncRequired=*/true);
}

awards::AwardEvent TournamentsAwardsHelper::CreateAward(const AchievementInfo& achievement,
                                                        std::uint32_t awardResourceId) {
  awards::AwardEvent award;
  award.id = achievement.Id;
  award.award_type = awards::AwardType::Event;
  award.award_id = awardResourceId;
  award.state = awards::AwardState::Accepted;
  // The time comes from the achievement's own claim date, so announcing it later does not change
  // it.
  award.received_timestamp = core::ToSecondsPrecision(achievement.ClaimedDate);
  award.IsPostcard = false;
  award.EventState = awards::AwardEventState::Collected;
  award.EventType = awards::AwardEventType::Tournaments;
  return award;
}

TournamentsAwardsController::TournamentsAwardsController(TournamentsController& root) : _root(root) {}

void TournamentsAwardsController::ApplyAchievements(const TournamentEvent& tournament) {
  const auto& manager = _root.Data().AwardsManager;
  for (const AchievementInfo& achievement : tournament.Achievements()) {
    // Both are needed: an achievement with a medal but award id 0 is passed over, and so is one
    // with an id but no medal.
    if (achievement.AwardResourceId == 0 || achievement.Medal == TrophyType::None) continue;
    if (manager) manager->ClaimAward(TournamentsAwardsHelper::GetClaimAwardModel(achievement.AwardResourceId));
    // Raised even without a manager, so listeners hear of the award although nothing was claimed.
    _root.ApplyReward.Raise(TournamentsAwardsHelper::CreateAward(achievement, achievement.AwardResourceId));
  }
}

void TournamentsAwardsController::CacheTrophyPictures(const TournamentsResponseTournamentData& record) {
  const auto info = record.Info();
  const TournamentEvent* tournament = _root.CurrentTournament();
  const auto& manager = _root.Data().AwardsManager;
  // A total score of 0 stops here, while 1 is enough. The tournament is tested for null before it
  // is asked anything.
  if (!info || info->Trophies.empty() || !tournament || tournament->Silent() || tournament->LocalTotalScore() < 1 ||
      !manager)
    return;
  // The list may hold null entries, and a trophy with award id 0 has no picture to fetch; both are
  // skipped.
  for (const auto& trophy : info->Trophies)
    if (trophy && trophy->AwardResourceId != 0)
      manager->CacheSprite(trophy->AwardResourceId, awards::AwardResourceType::Thumbnail);
}

void TournamentsAwardsController::LoadMedalSprite(std::uint32_t awardId, awards::AwardResourceType kind,
                                                  std::function<void(base::Ref<engine::Sprite>)> onLoaded) {
  // Without a manager `onLoaded` is dropped without being run, so a caller must not wait for an
  // answer.
  if (const auto& manager = _root.Data().AwardsManager) manager->ProvideSprite(awardId, kind, std::move(onLoaded));
}

void TournamentsAwardsController::UnloadMedalSprite(const base::Ref<engine::Sprite>& picture) {
  if (const auto& manager = _root.Data().AwardsManager) manager->ReleaseSprite(picture);
}

}  // namespace tessaly::tournaments
