/*
 * Forwards event types' award requests to the awards manager passed to Initialize. Pictures are
 * cached and fetched as thumbnails. Until a manager is set, caching, claiming and releasing do
 * nothing, while a sprite request is still answered with a failure.
 */
#include "events/processing/sub_controllers/sub_controller_awards.h"

#include "awards/core/awards_manager.h"
#include "awards/core/claim_award_model.h"

namespace tessaly::events {

void SubControllerAwards::CacheAward(std::uint32_t awardId) {
  if (_awardsManager) _awardsManager->CacheSprite(awardId, awards::AwardResourceType::Thumbnail);
}

void SubControllerAwards::CacheAwards(const std::vector<std::uint32_t>& awardIds) {
  for (const std::uint32_t id : awardIds) CacheAward(id);
}

// Null entries in the list are skipped; the others go through CacheAward by their AwardId.
void SubControllerAwards::CacheAwards(const std::vector<MasterConfigEventAwardPtr>& awards) {
  for (const auto& award : awards) {
    if (award) CacheAward(award->AwardId);
  }
}

void SubControllerAwards::ClaimAward(std::uint32_t awardId, bool isSyncRequired) {
  if (_awardsManager)
    _awardsManager->ClaimAward(awards::ClaimAwardModel(awardId, awards::AwardType::Event, isSyncRequired));
}

void SubControllerAwards::GetAwardSprite(std::uint32_t awardId, AwardSpriteRequestCallbackDelegate callback) {
  // Without a manager the callback runs before this method returns, so callers must be ready for
  // an answer inside the call.
  if (!_awardsManager) return base::Invoke(callback, false, base::Ref<engine::Sprite>());
  _awardsManager->ProvideSprite(
      awardId, awards::AwardResourceType::Thumbnail,
      [callback](base::Ref<engine::Sprite> sprite) { base::Invoke(callback, static_cast<bool>(sprite), sprite); },
      [callback] { base::Invoke(callback, false, base::Ref<engine::Sprite>()); });
}

void SubControllerAwards::ReleaseSprite(const base::Ref<engine::Sprite>& sprite) {
  if (_awardsManager) _awardsManager->ReleaseSprite(sprite);
}

}  // namespace tessaly::events
