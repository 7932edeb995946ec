/*
 * Holds the signed-in user's token, the stored reply and the last request's values, each behind a
 * file wrapper of its own. Callers change a record in place through its getter and then call the
 * matching save, which writes asynchronously.
 */
#include "tournaments/backend/tournaments_manager_data.h"

#include "tournaments/records/tournaments_files.h"

namespace tessaly::tournaments {

TournamentsManagerData::TournamentsManagerData(const storage::LocalStorage& localStorage)
    : _lastRequest(LastRequestDataWrapper::Create(localStorage)),
      _response(TournamentsResponseDataWrapper::Create(localStorage)),
      _userToken(UserTokenDataWrapper::Create(localStorage)) {}

tournaments::UserTokenData& TournamentsManagerData::UserTokenData() const {
  return *_userToken->Data();
}
std::shared_ptr<TournamentsResponseData> TournamentsManagerData::SingleResponse() const {
  return _response->Data();
}
tournaments::LastRequestData& TournamentsManagerData::LastRequestData() const {
  return *_lastRequest->Data();
}
bool TournamentsManagerData::HasSavedBackendSingleResponse() const {
  // Tells a stored reply from the fresh record that SingleResponse gives when there is no file.
  return _response->IsExistsOnDisk();
}

void TournamentsManagerData::SaveUserTokenData() const {
  _userToken->WriteAsync();
}
void TournamentsManagerData::SaveSingleResponseData() const {
  _response->WriteAsync();
}
void TournamentsManagerData::SaveLastRequestData() const {
  _lastRequest->WriteAsync();
}

void TournamentsManagerData::Clear() const {
  // The three go together, so that the last request's server state and time zone do not carry over
  // to the next token.
  _userToken->Delete();
  _response->Delete();
  _lastRequest->Delete();
}

}  // namespace tessaly::tournaments
