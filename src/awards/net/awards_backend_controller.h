#pragma once

#include <deque>

#include "awards/core/awards_manager_setup.h"
#include "awards/net/awards_requests.h"
#include "awards/net/wire_models.h"
#include "base/event.h"
#include "base/guard.h"

namespace tessaly::awards {

class AwardsDataManager;

using ConfirmedAwardsCallback = std::function<void(const std::vector<UserClaimedAwardModel>&)>;

/// The only client of the user-awards service and of the awards API; wire_models.h has their protocol. Any callback may
/// be empty, and a failure may come inside the call.
class AwardsBackendController final : public base::Object {
 public:
  static constexpr std::string_view kUpServerUrl = "{backend}/awards/api/v1/awards";
  static constexpr std::string_view kAwardsServerUrl = "{backend}/awards-catalog/api/v1/";
  static constexpr std::int64_t kNotModified = 304;

  using AnswerCallback = std::function<void(const net::ZNetworkRequestSucceedResult&)>;
  using FailureCallback = std::function<void(const net::ZNetworkRequestFailedResult&)>;

  /// The language is no longer that of the last catalog request.
  base::Event<> OnNeedUpdateCatalog;

  AwardsBackendController(const AwardsManagerSetup& setup, std::shared_ptr<AwardsDataManager> dataManager);

  /// Asks for the awards that the user has got since the last answer.
  void GetUserAwards(std::function<void(const std::vector<UserAwardsResponseAwardModel>&)> onSuccess,
                     FailureCallback onFailed, base::Action notModified);
  /// Batches go out one at a time, in order. One that fails is dropped.
  void PostUserClaimedAwards(std::vector<UserClaimedAwardModel> awards, ConfirmedAwardsCallback onSuccess);
  /// Asks for the catalog in the current language, and hands the result on unread.
  void GetAwardMetas(const std::string& etag, AnswerCallback onSuccess, FailureCallback onFailed);
  void Migrate(std::vector<std::string> legacyAwardIds,
               std::function<void(const std::vector<AwardsMigrationResponseAwardModel>&)> onSuccess,
               base::Action onFailed);

  bool RequestsIsAllowedToUp() const { return _upRequests.IsOpen(); }
  std::int64_t ErrorCodeToUp() const { return _upRequests.ErrorCode(); }
  bool RequestsIsAllowedToAwards() const { return _awardsRequests.IsOpen(); }
  std::int64_t ErrorCodeToAwards() const { return _awardsRequests.ErrorCode(); }

 private:
  struct UserProfilePostRequestData {
    std::vector<UserClaimedAwardModel> UserAwards;
    ConfirmedAwardsCallback OnSuccess;
  };

  void OnReadyToPostUserAwardsRequest();
  void PostUserClaimedAwardsInternal(UserProfilePostRequestData batch);
  void OnPostEnded();
  void OnLanguageChange();

  std::shared_ptr<net::ZNetwork> _network;
  std::shared_ptr<presentation::LocalizationControllerBase> _localization;
  std::shared_ptr<platform::IZorAbController> _abController;
  std::shared_ptr<AwardsDataManager> _dataManager;
  AwardsRequests _upRequests;
  AwardsRequests _awardsRequests;

  std::string _actualLocalizationCode;
  bool _catalogRequestInProgress = false;
  /// The language once changed during a catalog request. From then on it is checked after each.
  bool _catalogRequestInQuese = false;

  std::deque<UserProfilePostRequestData> _requestsList;
  bool _userProfilePostInProgress = false;
};

}  // namespace tessaly::awards
