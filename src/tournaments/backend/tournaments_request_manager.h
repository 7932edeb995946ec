#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/event.h"
#include "base/object.h"
#include "tournaments/backend/backend_error_response_controller.h"
#include "tournaments/backend/request_reason.h"
#include "tournaments/backend/single_response_builder.h"

namespace tessaly::tournaments {

class BackendControllerBase;
class ITournamentsAppStateSender;
class SavedGamesProvider;
class TimeStampController;
class TournamentsManagerData;
struct TournamentsResponseData;
struct TournamentsSavedGameResultsData;

/// Sends one user's saved games and forgets the reply's body: for users who played on this device before.
class SimpleRequestManager : public base::Object {
 public:
  SimpleRequestManager(std::string token, std::shared_ptr<SavedGamesProvider> games,
                       std::shared_ptr<BackendControllerBase> backend)
      : _token(std::move(token)), _games(std::move(games)), _backend(std::move(backend)) {}

  const std::string& Token() const { return _token; }
  void SendGamesRequestToServer(std::shared_ptr<TournamentsSavedGameResultsData> games);

 protected:
  std::string _token;
  std::shared_ptr<SavedGamesProvider> _games;
  std::shared_ptr<BackendControllerBase> _backend;
};

/// The exchanges of the signed-in user: at most one in flight, and none queued.
class TournamentsRequestManager final : public SimpleRequestManager {
 public:
  using Reply = std::shared_ptr<TournamentsResponseData>;

  base::Event<Reply> OnResponseSuccess;
  base::Event<Reply> OnResponseRetry;
  base::Event<> OnResponseFail;

  TournamentsRequestManager(std::string token, TimeStampController& clock, std::shared_ptr<TournamentsManagerData> data,
                            std::shared_ptr<ITournamentsAppStateSender> appState,
                            std::shared_ptr<SavedGamesProvider> games, std::shared_ptr<BackendControllerBase> backend);

  void SendRequestToServer(RequestReason reason, const std::string& tournamentIdToMigrate = {});
  void CancelActiveRequest();
  void ResetAllActions();
  bool HasActiveRequest() const { return _activeRequestId > 0; }
  const std::string& GetUserToken() const { return _token; }
  const BackendErrorResponseController& Errors() const { return _errors; }

 private:
  void OnReply(RequestReason reason, std::shared_ptr<TournamentsSavedGameResultsData> sent, std::int32_t timeZone,
               std::int32_t scoreGroup, bool success, base::ByteView body, const net::HeaderMap* headers);
  /// Whether the reply's result waits for games of its tournament that the server does not have yet
  /// (`IsWithinTournament`); a waiting result sends the saved ones.
  bool HoldsResult(const TournamentsResponseData& reply);

  const TimeStampController& _clock;
  BackendErrorResponseController _errors;
  SingleResponseBuilder _builder;
  std::shared_ptr<TournamentsManagerData> _data;
  std::shared_ptr<ITournamentsAppStateSender> _appState;
  std::int64_t _activeRequestId = 0;
};

/// The device's UTC offset in whole hours, cut toward zero and kept within -12 to 12.
std::int32_t DeviceTimeZoneHours();

}  // namespace tessaly::tournaments
