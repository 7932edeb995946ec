/*
 * Compares this run's user identifier with the stored token and raises the matching events; a
 * changed user is logged out before the new one logs in.
 */
#include "tournaments/backend/tournaments_auth_manager.h"

#include "tournaments/backend/tournaments_manager_data.h"
#include "tournaments/records/local_records.h"

namespace tessaly::tournaments {

void TournamentsAuthManager::OnAuth(const std::string& zuid) {
  // A copy, because handlers may change the stored token meanwhile.
  const std::string stored = _data->UserTokenData().Value;
  if (zuid.empty()) {
    if (!stored.empty()) OnUserLogOut.Raise();
    return;
  }
  OnUserStartLogIn.Raise(zuid);
  if (!stored.empty()) {
    if (stored == zuid) {
      OnUserSession.Raise(zuid);
      return;
    }
    OnUserLogOut.Raise();
  }
  OnUserLogIn.Raise(zuid);
}

}  // namespace tessaly::tournaments
