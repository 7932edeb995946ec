/*
 * Talks to two services, each behind its own `AwardsRequests`, whose `IsOpen` is tested before a
 * request is prepared. Replies are decoded here and handed to the caller's callbacks, except the
 * catalog, which is passed on as it came. Claimed awards go through a queue that has one post
 * under way at a time. Catalog requests record the language they were sent in, and a later change
 * of language is compared with that record.
 */
#include "awards/net/awards_backend_controller.h"

#include "awards/data/awards_data_manager.h"
#include "awards/data/awards_serializer.h"
#include "net/queue/z_network.h"
#include "platform/config/ab_controller.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::awards {
namespace {

using Answer = net::ZNetworkRequestSucceedResult;
using Failure = net::ZNetworkRequestFailedResult;
using base::Guard;
using base::Invoke;

template <class Record>
std::shared_ptr<Record> Read(const Answer& answer) {
  return AwardsSystemSerializer::TryDeserialize<Record>(answer.DownloadHandler->Data());
}

}  // namespace

AwardsBackendController::AwardsBackendController(const AwardsManagerSetup& setup,
                                                 std::shared_ptr<AwardsDataManager> dataManager)
    : _network(setup.Network),
      _localization(setup.LocalizationController),
      _abController(setup.AbController),
      _dataManager(std::move(dataManager)),
      _upRequests(kUpServerUrl, setup.ZorAppController),
      _awardsRequests(kAwardsServerUrl, setup.ZorAppController) {
  _localization->OnLanguageChange.Subscribe(this, &AwardsBackendController::OnLanguageChange);
}

void AwardsBackendController::GetUserAwards(
    std::function<void(const std::vector<UserAwardsResponseAwardModel>&)> onSuccess, FailureCallback onFailed,
    base::Action notModified) {
  if (!_upRequests.IsOpen()) return Invoke(onFailed, _upRequests.Refusal());

  net::ZNetworkRequestModel request = _upRequests.Prepare();
  // The timestamp comes from the last answer that could be read. Below 1 the header is left out,
  // and the request names no starting point.
  if (const std::int64_t from = _dataManager->GetUserAwardsRequestTimestamp(); from >= 1) {
    request.Headers["x-zor-from"] = std::to_string(from);
  }
  request.OnSuccess = Guard(this, [=, this](const Answer& answer) {
    // A 304 leaves the saved timestamp alone, so the next request asks from the same point.
    if (answer.ResponseCode == kNotModified) return Invoke(notModified);
    _upRequests.CheckRequestsPossibility(answer.ResponseCode);
    const auto response = Read<UserAwardsResponseModel>(answer);
    // An unreadable body also keeps the old timestamp, so its awards are asked for again. There is
    // no network failure to pass on, hence the default one.
    if (!response) return Invoke(onFailed, Failure());
    // Stored before the awards are handed on, so a request made inside `onSuccess` already starts
    // from the new point.
    _dataManager->SetUserAwardsRequestTimestamp(response->timestamp);
    Invoke(onSuccess, response->awards);
  });
  request.OnFailed = onFailed;
  _network->Get(std::move(request));
}

void AwardsBackendController::PostUserClaimedAwards(std::vector<UserClaimedAwardModel> awards,
                                                    ConfirmedAwardsCallback onSuccess) {
  // While the service is closed the batch is not queued, and `onSuccess` is not called.
  if (!_upRequests.IsOpen()) return;
  _requestsList.push_back({std::move(awards), std::move(onSuccess)});
  OnReadyToPostUserAwardsRequest();
}

void AwardsBackendController::OnReadyToPostUserAwardsRequest() {
  // Runs both when a batch is added and when a post ends. With batches A, B and C, A leaves at
  // once, B leaves when A ends, and C when B ends. If the service has closed meanwhile, the rest
  // stay queued until a later batch is accepted, and then still go first.
  if (_userProfilePostInProgress || _requestsList.empty() || !_upRequests.IsOpen()) return;
  UserProfilePostRequestData batch = std::move(_requestsList.front());
  _requestsList.pop_front();
  PostUserClaimedAwardsInternal(std::move(batch));
}

void AwardsBackendController::PostUserClaimedAwardsInternal(UserProfilePostRequestData batch) {
  net::ZNetworkRequestModel request = _upRequests.Prepare();
  request.Data = AwardsSystemSerializer::Serialize(UserClaimedAwardsModel{std::move(batch.UserAwards)});
  request.OnSuccess = Guard(this, [this, onSuccess = std::move(batch.OnSuccess)](const Answer& answer) {
    // An unreadable answer calls nothing, but still ends the post, so the next batch can go.
    if (const auto confirmed = Read<UserClaimedAwardsModel>(answer)) Invoke(onSuccess, confirmed->awards);
    OnPostEnded();
  });
  request.OnFailed = Guard(this, [this](const Failure&) { OnPostEnded(); });
  // Set before `Post`: if the result came inside that call, setting it afterwards would leave it
  // true and hold the queue for good.
  _userProfilePostInProgress = true;
  _network->Post(std::move(request));
}

void AwardsBackendController::OnPostEnded() {
  _userProfilePostInProgress = false;
  OnReadyToPostUserAwardsRequest();
}

void AwardsBackendController::GetAwardMetas(const std::string& etag, AnswerCallback onSuccess,
                                            FailureCallback onFailed) {
  if (!_awardsRequests.IsOpen()) return Invoke(onFailed, _awardsRequests.Refusal());

  // Wraps both callbacks in the same steps; the inner lambda is generic because success and
  // failure have different result types.
  const auto handOnTo = [this](auto callback) {
    return Guard(this, [this, callback](const auto& result) {
      _awardsRequests.CheckRequestsPossibility(result.ResponseCode);
      // Cleared before the callback, which may start another catalog request; clearing it
      // afterwards would wipe out the mark of that new request.
      _catalogRequestInProgress = false;
      Invoke(callback, result);
      // Comes after the callback, in which `AwardsMetaManager` ends its update. Raised earlier,
      // the event would find that update still running and be turned away.
      if (_catalogRequestInQuese) OnLanguageChange();
    });
  };
  // Recorded when sending, so a change during the request shows up as a difference. If the request
  // left with "en" and the language is now "fr", the check afterwards raises the event; the second
  // request records "fr", and its own check finds nothing to do.
  _actualLocalizationCode = _localization->GetActualFileCode();
  net::ZNetworkRequestModel request = _awardsRequests.Prepare("awards", etag);
  request.Headers["accept-language"] = _actualLocalizationCode;
  request.Data = AwardsSystemSerializer::Serialize(AwardsCatalogRequestModel{.ab = _abController->ActualGroups()});
  request.OnSuccess = handOnTo(std::move(onSuccess));
  request.OnFailed = handOnTo(std::move(onFailed));
  _catalogRequestInProgress = true;
  _network->Post(std::move(request));
}

void AwardsBackendController::OnLanguageChange() {
  // The first change during a request is only noted, and is compared when the request ends.
  if (_catalogRequestInProgress && !_catalogRequestInQuese) {
    _catalogRequestInQuese = true;
  } else if (_localization->GetActualFileCode() != _actualLocalizationCode) {
    OnNeedUpdateCatalog.Raise();
  }
}

void AwardsBackendController::Migrate(
    std::vector<std::string> legacyAwardIds,
    std::function<void(const std::vector<AwardsMigrationResponseAwardModel>&)> onSuccess, base::Action onFailed) {
  // A closed service, an unreadable answer and a network failure all end in `onFailed`, which
  // carries no reason.
  if (!_awardsRequests.IsOpen()) return Invoke(onFailed);

  net::ZNetworkRequestModel request = _awardsRequests.Prepare("migrate");
  request.Data = AwardsSystemSerializer::Serialize(AwardsMigrationRequestModel{std::move(legacyAwardIds)});
  request.OnSuccess = Guard(this, [=, this](const Answer& answer) {
    _awardsRequests.CheckRequestsPossibility(answer.ResponseCode);
    const auto response = Read<AwardsMigrationResponseModel>(answer);
    if (!response) return Invoke(onFailed);
    Invoke(onSuccess, response->awards);
  });
  request.OnFailed = Guard(this, [=, this](const Failure& failure) {
    _awardsRequests.CheckRequestsPossibility(failure.ResponseCode);
    Invoke(onFailed);
  });
  _network->Post(std::move(request));
}

}  // namespace tessaly::awards
