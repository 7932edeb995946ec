#pragma once

#include <cstdint>
#include <functional>

#include "awards/data/award_enums.h"
#include "awards/data/legacy_awards.h"
#include "base/object.h"
#include "base/ref.h"
#include "engine/drawing/sprite.h"
#include "tournaments/i_tournaments_awards_controller.h"

namespace tessaly::awards {
struct ClaimAwardModel;
}

namespace tessaly::tournaments {

class TournamentsController;
struct AchievementInfo;

/// Trophies as awards of the collection, and their pictures.
class TournamentsAwardsController final : public base::Object, public ITournamentsAwardsController {
 public:
  /// `root` must outlive it.
  explicit TournamentsAwardsController(TournamentsController& root);

  /// Claims every achievement with an award id and a medal, and raises the module's `ApplyReward` for each.
  void ApplyAchievements(const TournamentEvent& tournament) override;
  /// Caches the thumbnails of the trophies on offer, for a player who has scored.
  void CacheTrophyPictures(const TournamentsResponseTournamentData& record) override;

  /// `onLoaded` may run inside the call; every picture it is given goes back through `UnloadMedalSprite`.
  void LoadMedalSprite(std::uint32_t awardId, awards::AwardResourceType kind,
                       std::function<void(base::Ref<engine::Sprite>)> onLoaded);
  void UnloadMedalSprite(const base::Ref<engine::Sprite>& picture);

 private:
  TournamentsController& _root;
};

/// The awards module's records for a trophy (beside the parse helpers of `TournamentsHelper`).
struct TournamentsAwardsHelper {
  /// An event award to post, received now.
  static awards::ClaimAwardModel GetClaimAwardModel(std::uint32_t awardResourceId);
  /// The collected award that `ApplyReward` announces.
  static awards::AwardEvent CreateAward(const AchievementInfo& achievement, std::uint32_t awardResourceId);
};

}  // namespace tessaly::tournaments
