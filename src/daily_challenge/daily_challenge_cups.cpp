/*
 * Keeps the cups of the awards module in step with the stored months, and fetches cup pictures for
 * the screens. Two plain functions compute claims and values from the catalogue and the records.
 * `DailyChallengeAwardsManager` applies them to the whole catalogue after a migration or a content
 * update, and to one month when its progress changes. `DailyChallengeCupsProvider` finds a cup
 * through the month's catalogue entry, caches the current month's pictures once the awards and the
 * catalogue are ready, and takes pictures back through `UnloadSprite`.
 */
#include "daily_challenge/daily_challenge_cups.h"

#include "awards/core/awards_manager.h"
#include "daily_challenge/content/daily_challenge_resource_manager.h"
#include "daily_challenge/daily_challenge_analytics.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "daily_challenge/data/daily_dates.h"
#include "engine/drawing/sprite.h"

namespace tessaly::daily_challenge {

// The model holds the solved days and the month's total. A month of 30 days with 12 solved gives
// 12 of 30; once flagged as completed it gives 30 of 30, whatever the count of solved days says.
awards::ChallengeAwardValueModel CupValueFor(std::uint32_t awardId, const DailyChallengeMonthData& month) {
  const int days = month.Count();
  return {awardId, month.IsCompletedMonth ? days : CountCompletedDays(month), days};
}

CupUpdates CupUpdatesForCatalogue(const std::vector<DailyChallengeContent>& catalogue,
                                  const DailyChallengeCommonData& records, base::DateTime today) {
  CupUpdates updates;
  const auto& months = records.Months;
  for (const DailyChallengeContent& entry : catalogue) {
    base::DateTime month;
    DailyChallengeUtils::FromDateStringBackend(entry.date, month);
    // The year is compared as well because a month number alone misleads: in March 2024 the entry
    // for April 2024 is skipped, while December 2023 goes on although 12 is greater than 3.
    if (month.Year() == today.Year() && month.Month() > today.Month()) continue;
    // A month without a stored record, or with award id 0, adds neither a claim nor a value, so
    // the two lists keep the same length and order.
    if (!months || !months->contains(entry.date) || entry.award_id == 0) continue;
    const DailyChallengeMonthData& record = months->at(entry.date);
    // Unfinished months are listed too; the last argument tells whether the cup is won.
    updates.claims.emplace_back(entry.award_id, awards::AwardType::Challenge, record.IsCompletedMonth);
    // The catalogue has one entry a month, so the entry looked up again by its date is this one.
    updates.values.push_back(CupValueFor(entry.award_id, record));
  }
  return updates;
}

DailyChallengeAwardsManager::DailyChallengeAwardsManager(std::shared_ptr<awards::AwardsManager> awardsManager,
                                                         std::shared_ptr<DailyChallengeDataController> dataController,
                                                         std::shared_ptr<DailyChallengeResourceManager> resourceManager)
    : _awardsManager(std::move(awardsManager)),
      _dataController(std::move(dataController)),
      _resourceManager(std::move(resourceManager)) {}

// The migration and the catalogue may finish in either order. Both lead to the same full pass,
// which does nothing while the catalogue is empty and can be repeated.
void DailyChallengeAwardsManager::Initialize() {
  _dataController->MigrationCompleted.Subscribe(this, &DailyChallengeAwardsManager::AddAwardsToAwardModule);
  _resourceManager->OnContentUpdated.Subscribe(this, &DailyChallengeAwardsManager::AddAwardsToAwardModule);
  _dataController->ProgressChanged.Subscribe(this, &DailyChallengeAwardsManager::OnMonthProgressChanged);
}

void DailyChallengeAwardsManager::AddAwardsToAwardModule() {
  if (!_awardsManager || _resourceManager->Data().Content.empty()) return;
  if (!_awardsManager->IsInitialized()) {
    // The host may start the awards after this module, which they depend on; the cups join them once they are up.
    _awardsManager->OnInitialized.Unsubscribe(this, &DailyChallengeAwardsManager::AddAwardsToAwardModule);
    // Several updates can arrive before the awards start; removing the earlier subscription first
    // keeps a single one, so the pass runs once when they are up.
    _awardsManager->OnInitialized.Subscribe(this, &DailyChallengeAwardsManager::AddAwardsToAwardModule);
    return;
  }
  const CupUpdates updates = CupUpdatesForCatalogue(_resourceManager->Data().Content, _dataController->Data(),
                                                    DailyChallengeTimeManager::Today());
  _awardsManager->ClaimAwards(updates.claims, true);
  _awardsManager->SetChallengeAwardsValues(updates.values);
}

void DailyChallengeAwardsManager::OnMonthProgressChanged(const DailyChallengeMonthData& month,
                                                         base::DateTime monthDate) {
  // A change that comes too early is not queued: the full pass works from the stored records, not
  // from single events.
  if (!_awardsManager || !_awardsManager->IsInitialized()) return;
  const auto entry = _resourceManager->GetContentByDate(monthDate);
  if (!entry || entry->award_id == 0) return;
  _awardsManager->ClaimAward(
      awards::ClaimAwardModel(entry->award_id, awards::AwardType::Challenge, month.IsCompletedMonth));
  _awardsManager->SetChallengeAwardValues(CupValueFor(entry->award_id, month));
}

DailyChallengeCupsProvider::DailyChallengeCupsProvider(std::shared_ptr<DailyChallengeResourceManager> resourceManager,
                                                       std::shared_ptr<awards::AwardsManager> awardsManager)
    : _resourceManager(std::move(resourceManager)), _awardsManager(std::move(awardsManager)) {
  if (_awardsManager) _awardsManager->OnCatalogUpdated.Subscribe(this, [this](bool ok) { CatalogUpdated.Raise(ok); });
  // The first attempt is made at once; if something is not ready, it leaves a subscription that
  // calls the method again.
  TryCacheCupsForCurrentMonth();
}

DailyChallengeCupsProvider::~DailyChallengeCupsProvider() = default;

// Drops only the subscriptions that wait for a retry, as the two flags record them. The relay of
// `OnCatalogUpdated` made in the constructor stays. A second call finds both flags false and does
// nothing.
void DailyChallengeCupsProvider::Unsubscribe() {
  if (_subscribedForCupsProviderInited && _awardsManager) {
    _awardsManager->OnInitialized.Unsubscribe(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
    _awardsManager->OnDataActualized.Unsubscribe(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
  }
  if (_subscribedForResourcesManagerInited) {
    _resourceManager->OnContentUpdated.Unsubscribe(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
  }
  _subscribedForCupsProviderInited = false;
  _subscribedForResourcesManagerInited = false;
}

void DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth() {
  // Each run starts without old subscriptions, so repeated attempts do not pile up and none is
  // left after success. The awards are waited for first, then the catalogue entry.
  Unsubscribe();
  if (!_awardsManager) return;
  if (!_awardsManager->IsInitialized() || !_awardsManager->DataActualized()) {
    _awardsManager->OnInitialized.Subscribe(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
    _awardsManager->OnDataActualized.Subscribe(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
    _subscribedForCupsProviderInited = true;
    return;
  }
  const auto entry = _resourceManager->Data().Content.empty()
                         ? std::nullopt
                         : _resourceManager->GetContentByDate(DailyChallengeTimeManager::Today());
  // Covers both an empty catalogue and one that lacks the current month; either way the next
  // content update tries again.
  if (!entry) {
    _resourceManager->OnContentUpdated.Subscribe(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
    _subscribedForResourcesManagerInited = true;
    return;
  }
  _awardsManager->CacheSprite(entry->award_id, awards::AwardResourceType::Thumbnail);
  _awardsManager->CacheSprite(entry->award_id, awards::AwardResourceType::Fullscreen);
}

// The flag given to `onFailed` tells the two kinds of failure apart: false when there was no cup
// to ask for, true when the awards module was asked and gave no picture.
void DailyChallengeCupsProvider::LoadCupSprite(base::DateTime date,
                                               std::function<void(base::Ref<engine::Sprite>, base::DateTime)> onSuccess,
                                               std::function<void(bool)> onFailed,
                                               awards::AwardResourceType resourceType) {
  const auto entry = _resourceManager->GetContentByDate(date);
  if (!entry) {
    DailyChallengeAnalytics::DailyChallengeError(ErrorCode::NoExpectedData, std::to_string(date.Month()),
                                                 ErrorType::cup);
    if (onFailed) onFailed(false);
    return;
  }
  // Unlike a missing entry, a month without a cup is reported only to the caller and not to
  // analytics.
  if (entry->award_id == 0 || !_awardsManager) {
    if (onFailed) onFailed(false);
    return;
  }
  // The awards module may answer after the requester is gone; it still gets its picture back to release it.
  _awardsManager->ProvideSprite(
      entry->award_id, resourceType,
      [onSuccess, onFailed, date](base::Ref<engine::Sprite> picture) {
        // A null picture can arrive through the success callback as well, and it counts as a
        // failure.
        if (picture) {
          if (onSuccess) onSuccess(picture, date);
        } else if (onFailed) {
          onFailed(true);
        }
      },
      [onFailed] {
        if (onFailed) onFailed(true);
      });
}

void DailyChallengeCupsProvider::UnloadSprite(const base::Ref<engine::Sprite>& picture) {
  if (_awardsManager && picture) _awardsManager->ReleaseSprite(picture);
}

void DailyChallengeCupsProvider::CacheHResCupForMonth(const std::string& monthKey) {
  // Skipped, not postponed, while the awards are not up: this only prepares the picture ahead of
  // time, and `LoadCupSprite` does not depend on it.
  if (!_awardsManager || !_awardsManager->IsInitialized()) return;
  const auto entry = _resourceManager->GetContentByDate(monthKey);
  if (entry && entry->award_id != 0)
    _awardsManager->CacheSprite(entry->award_id, awards::AwardResourceType::Fullscreen);
}

void DailyChallengeCupsProvider::UpdateAwardsCatalog() {
  if (_awardsManager) _awardsManager->UpdateAwardsCatalog();
}

}  // namespace tessaly::daily_challenge
