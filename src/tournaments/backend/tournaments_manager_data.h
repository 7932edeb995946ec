#pragma once

#include <memory>

namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::tournaments {

class LastRequestDataWrapper;
class TournamentsResponseDataWrapper;
class UserTokenDataWrapper;
struct LastRequestData;
struct TournamentsResponseData;
struct UserTokenData;

/// The request flow's three files. A missing file reads as a fresh record, so the stored reply is never missing.
class TournamentsManagerData {
 public:
  explicit TournamentsManagerData(const storage::LocalStorage& localStorage);

  tournaments::UserTokenData& UserTokenData() const;
  std::shared_ptr<TournamentsResponseData> SingleResponse() const;
  tournaments::LastRequestData& LastRequestData() const;
  /// Whether a reply was ever stored for the signed-in user.
  bool HasSavedBackendSingleResponse() const;

  void SaveUserTokenData() const;
  void SaveSingleResponseData() const;
  void SaveLastRequestData() const;
  void Clear() const;

 private:
  std::shared_ptr<LastRequestDataWrapper> _lastRequest;
  std::shared_ptr<TournamentsResponseDataWrapper> _response;
  std::shared_ptr<UserTokenDataWrapper> _userToken;
};

}  // namespace tessaly::tournaments
