#pragma once

#include <map>
#include <memory>
#include <vector>

#include "awards/core/awards_manager.h"
#include "net/http/web_request_provider.h"
#include "support/net/test_network.h"
#include "support/storage/storage_test.h"
#include "tournaments/backend/i_tournaments_resource_loader.h"
#include "tournaments/i_tournaments_awards_controller.h"
#include "tournaments/i_tournaments_ui_controller.h"
#include "tournaments/records/tournaments_containers.h"
#include "tournaments/tournaments_controller.h"

namespace tessaly::tournaments::test {

class FakeAppState final : public ITournamentsAppStateSender {
 public:
  int scoreGroup = 0;
  std::vector<base::DateTime> beingStored;
  int ScoreGroup() const override { return scoreGroup; }
  void PlayLevelRequested(engine::Rect) override {}
  std::vector<base::DateTime> LevelsBeingStored() const override { return beingStored; }
};

class FakeUiAdapter final : public ITournamentsUiAdapter {
 public:
  base::Ref<ui::IWindowsManager> GetWindowsManager() override { return nullptr; }
  void RequestShowPopUp() override {}
  void CancelRequestShowPopup() override {}
  void OnLeaderboardsOpened() override {}
  void OnLeaderboardsClosed() override {}
};

class FakeSounds final : public ITournamentsSoundsAdapter {
 public:
  void SoundRequested(TournamnetsSoundPlacement) override {}
};

/// The screens' side as the lifecycle sees it: it notes what it was asked.
class RecordingUi final : public ITournamentsUiController {
 public:
  std::vector<TournamentsPopUpType> popUps;
  int finishes = 0;

  void RequestPopUp(TournamentsPopUpType type) override { popUps.push_back(type); }
  void ProceedEventFinish(bool) override { ++finishes; }
  bool TryShowPendingPopUp() override { return false; }
  void OnBannerShown() override {}
};

class RecordingAwards final : public ITournamentsAwardsController {
 public:
  std::vector<std::string> granted;

  void CacheTrophyPictures(const TournamentsResponseTournamentData&) override {}
  void ApplyAchievements(const TournamentEvent& tournament) override;
};

/// Delivers every bundle at once, as a cached one would be, or with `loadsFail` one that never loads.
class InstantLoader final : public ITournamentsResourceLoader {
 public:
  int downloads = 0;
  bool hasBundle = false;
  bool loadsFail = false;

  void DownloadTournamentResources(const TournamentsResponseData& response,
                                   std::function<void(const std::string&)> onSuccess, std::function<void()>) override {
    ++downloads;
    onSuccess(ResourceIdOf(response));
  }
  std::string ResourceIdOf(const TournamentsResponseData& response) const override;
  void LoadBundleData(const std::string&, std::function<void()> onLoaded, std::function<void()> onFailed) override {
    if (loadsFail) return onFailed();
    hasBundle = true;
    onLoaded();
  }
  void CleanUpAfterDownload(const std::string&) override {}
  void ClearAllData() override { hasBundle = false; }
  bool HasBundleData() const override { return hasBundle; }
};

/// Requests that the test answers by hand. Headers are checked as the real provider checks them.
class FakeRequests final : public base::Object, public net::IWebRequestProvider {
 public:
  struct Sent {
    net::WebRequestParameters parameters;
    std::int64_t id = 0;
  };

  std::vector<Sent> sent;
  int refused = 0;

  Handle Request(net::WebRequestParameters parameters) override;
  void Abort(std::int64_t requestId) override;
  void AbortAll() override { sent.clear(); }

  /// Answers the oldest open request.
  void Answer(int status, base::Bytes body, net::HeaderMap headers = {});
  void Reply(const TournamentsResponseData& reply, net::HeaderMap headers = {}) {
    Answer(200, TournamentsSerializerFacade::Serialize(reply), std::move(headers));
  }
  /// The body of the oldest open request.
  TournamentsRequestData Body(std::size_t index = 0) const;
  const net::HeaderMap& Headers(std::size_t index = 0) const { return sent.at(index).parameters.Headers; }

 private:
  std::int64_t _lastId = 0;
};

/// The module on the loopback backend, or on requests answered by hand, over the test's own storage.
class TournamentsTest : public tessaly::test::StorageTest {
 public:
  TournamentsTest() { tessaly::test::ConnectTo(backend); }
  ~TournamentsTest() override;

  /// A new run of the module over what the last one stored.
  void Start(bool answerByHand = false);
  /// Quits and starts the next session on the same files.
  void RestartApp();
  void Stop();

  TournamentsController& Root() { return *_root; }
  /// What the run's module was given: the application's texts and fonts, and the shared routine host.
  const TournamentsServicesPtr& Services() const { return _root->Services(); }
  TournamentEvent* Current() { return _root->CurrentTournament(); }
  /// Plays a won level of a minute and a half, and waits for the exchange that it sends.
  void WinLevel();
  /// Runs frames until no exchange is in flight.
  void Settle();
  bool IsExchanging() const;
  /// One long frame, as after the device slept through `seconds`.
  void Sleep(double seconds);

  tessaly::test::TestBackend backend;
  std::shared_ptr<FakeAppState> appState = std::make_shared<FakeAppState>();
  std::shared_ptr<RecordingUi> ui;
  std::shared_ptr<RecordingAwards> awards;
  std::shared_ptr<InstantLoader> loader;
  /// Whether the loaders of the runs that start from now on fail to load their bundles.
  bool bundleLoadsFail = false;
  std::shared_ptr<FakeRequests> requests;

 private:
  std::shared_ptr<TournamentsController> _root;
  std::shared_ptr<awards::AwardsManager> _awardsManager;
};

/// A tournament record that passes the checks, from `start` to `end`.
TournamentRecord MakeTournament(const std::string& uuid, std::int64_t start, std::int64_t end, int gamesLeft = 0);
std::shared_ptr<TournamentsResponseTournamentLeaderboardData> MakeRow(std::string name, bool isPlayer, int total,
                                                                      std::int64_t time = 1);
std::shared_ptr<TournamentsResponseData> ReplyWith(TournamentRecord tournament, TournamentRecord result = nullptr);

}  // namespace tessaly::tournaments::test
