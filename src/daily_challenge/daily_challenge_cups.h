#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "awards/core/claim_award_model.h"
#include "awards/data/award_enums.h"
#include "base/date_time.h"
#include "base/event.h"
#include "base/object.h"
#include "base/ref.h"
#include "daily_challenge/content/daily_challenge_content.h"

namespace tessaly::awards {
class AwardsManager;
}
namespace tessaly::engine {
class Sprite;
}

namespace tessaly::daily_challenge {

class DailyChallengeDataController;
class DailyChallengeMonthData;
class DailyChallengeResourceManager;
struct DailyChallengeCommonData;

/// What the awards module is handed for the catalogue: a claim and a progress value per month that has a record and a
/// cup, skipping months later this year than today.
struct CupUpdates {
  std::vector<awards::ClaimAwardModel> claims;
  std::vector<awards::ChallengeAwardValueModel> values;
};
CupUpdates CupUpdatesForCatalogue(const std::vector<DailyChallengeContent>& catalogue,
                                  const DailyChallengeCommonData& records, base::DateTime today);
/// The month's cup value: its complete days (all of them once flagged complete) of its day count.
awards::ChallengeAwardValueModel CupValueFor(std::uint32_t awardId, const DailyChallengeMonthData& month);

/// Keeps each catalogue month's cup registered as a challenge award, its value the month's solved days, so that the
/// awards module grants the cup as the last day is solved.
class DailyChallengeAwardsManager : public base::Object {
 public:
  DailyChallengeAwardsManager(std::shared_ptr<awards::AwardsManager> awardsManager,
                              std::shared_ptr<DailyChallengeDataController> dataController,
                              std::shared_ptr<DailyChallengeResourceManager> resourceManager);

  void Initialize();

 private:
  void AddAwardsToAwardModule();
  void OnMonthProgressChanged(const DailyChallengeMonthData& month, base::DateTime monthDate);

  std::shared_ptr<awards::AwardsManager> _awardsManager;
  std::shared_ptr<DailyChallengeDataController> _dataController;
  std::shared_ptr<DailyChallengeResourceManager> _resourceManager;
};

/// Fetches and releases the cup pictures of the calendar and the cup window, and loads the present month's early.
class DailyChallengeCupsProvider : public base::Object {
 public:
  base::Event<bool> CatalogUpdated;

  DailyChallengeCupsProvider(std::shared_ptr<DailyChallengeResourceManager> resourceManager,
                             std::shared_ptr<awards::AwardsManager> awardsManager);
  ~DailyChallengeCupsProvider() override;

  /// `onFailed(true)` when a load failed and asking for the catalogue again may help, `false` without a cup.
  void LoadCupSprite(base::DateTime date, std::function<void(base::Ref<engine::Sprite>, base::DateTime)> onSuccess,
                     std::function<void(bool)> onFailed, awards::AwardResourceType resourceType);
  void UnloadSprite(const base::Ref<engine::Sprite>& picture);
  void CacheHResCupForMonth(const std::string& monthKey);
  void UpdateAwardsCatalog();

 private:
  void TryCacheCupsForCurrentMonth();
  void Unsubscribe();

  std::shared_ptr<DailyChallengeResourceManager> _resourceManager;
  std::shared_ptr<awards::AwardsManager> _awardsManager;
  bool _subscribedForCupsProviderInited = false;
  bool _subscribedForResourcesManagerInited = false;
};

}  // namespace tessaly::daily_challenge
