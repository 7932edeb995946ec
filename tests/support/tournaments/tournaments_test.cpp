#include "support/tournaments/tournaments_test.h"

#include "base/tasks.h"
#include "core/data/player_prefs_data_provider.h"
#include "core/json/json_provider.h"
#include "core/utils/routine_manager.h"
#include "net/http/engine_web_request_provider.h"
#include "net/http/header_validator.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"
#include "platform/config/config_controller.h"
#include "platform/support/support_desk.h"
#include "presentation/fonts/text_fonts_controller_base.h"
#include "presentation/localization/localization_controller.h"
#include "tournaments/backend/tournaments_backend_controller.h"
#include "tournaments/backend/tournaments_request_manager.h"
#include "tournaments/tournament_event.h"

namespace tessaly::tournaments::test {
namespace {

// Throws at once when a service is not bound, so that a null pointer is not carried into the
// module's initialisation data.
template <class T>
std::shared_ptr<T> Bound() {
  auto service = core::ProjectContext::TryGetInstance<T>();
  if (!service) throw base::InvalidOperationError("A platform service is not bound");
  return service;
}

}  // namespace

std::string InstantLoader::ResourceIdOf(const TournamentsResponseData& response) const {
  const TournamentRecord actual = response.GetActualTournamentResponse();
  const auto info = actual ? actual->Info() : nullptr;
  // The default id covers three cases: no actual tournament, a tournament without info, and an
  // empty resource name.
  return info && !info->Zgas.empty() ? info->Zgas : "tournaments_default";
}

void RecordingAwards::ApplyAchievements(const TournamentEvent& tournament) {
  for (const AchievementInfo& achievement : tournament.Achievements()) granted.push_back(achievement.Id);
}

FakeRequests::Handle FakeRequests::Request(net::WebRequestParameters parameters) {
  // A refused request never enters the open list and uses up no id. Its callback runs before this
  // method returns, and the caller receives an empty handle.
  if (parameters.AbortOnIncorrectHeader &&
      !net::HeaderValidatorInternal::ValidateHeadersWithAnalytics(parameters.Headers, parameters.Url, true)) {
    ++refused;
    net::WebRequestResponse failure{.Error = "Incorrect Headers"};
    if (parameters.Callback) parameters.Callback(failure);
    return std::nullopt;
  }
  const std::int64_t id = ++_lastId;
  sent.push_back({std::move(parameters), id});
  return net::WebRequest(id);
}

void FakeRequests::Abort(std::int64_t requestId) {
  // An aborted request disappears without its callback being called, and an unknown id changes
  // nothing.
  std::erase_if(sent, [requestId](const Sent& request) { return request.id == requestId; });
}

void FakeRequests::Answer(int status, base::Bytes body, net::HeaderMap headers) {
  ASSERT_FALSE(sent.empty()) << "no request is open";
  // The request is moved out and erased before its callback runs. The callback may send another
  // request, which appends to the same vector and would invalidate a reference into it.
  const Sent request = std::move(sent.front());
  sent.erase(sent.begin());
  net::WebRequestResponse response;
  response.Success = status >= 200 && status < 300;
  response.Code = status;
  // Only failures carry their status as a header, replacing one the test passed under that name. A
  // 404 adds "404", while a 200 adds nothing.
  if (!response.Success) headers[net::WebRequestResponse::kResponseCodeHeader] = std::to_string(status);
  response.Headers = std::move(headers);
  response.Bytes = std::make_shared<const base::Bytes>(std::move(body));
  if (request.parameters.Callback) request.parameters.Callback(response);
}

TournamentsRequestData FakeRequests::Body(std::size_t index) const {
  std::shared_ptr<TournamentsRequestData> body;
  // A body that cannot be read fails the test without stopping it, and the caller then gets an
  // empty request.
  EXPECT_TRUE(TournamentsSerializerFacade::TryDeserialize(*sent.at(index).parameters.Data, body));
  return body ? *body : TournamentsRequestData{};
}

TournamentsTest::~TournamentsTest() {
  // The controller is released here, before the base destructor waits for background tasks.
  Stop();
}

void TournamentsTest::Start(bool answerByHand) {
  // The previous run is released before its replacements are made, so two controllers are not held
  // at once.
  Stop();
  ui = std::make_shared<RecordingUi>();
  awards = std::make_shared<RecordingAwards>();
  loader = std::make_shared<InstantLoader>();
  // The flag is copied at this point, so changing it later affects the next Start and not the
  // running loader.
  loader->loadsFail = bundleLoadsFail;
  _awardsManager = std::make_shared<awards::AwardsManager>();
  std::shared_ptr<net::IWebRequestProvider> network;
  if (answerByHand) {
    requests = std::make_shared<FakeRequests>();
    network = requests;
  } else {
    // The shell's provider gzips the bodies, as the backend expects.
    network = std::make_shared<net::EngineWebRequestProvider>(core::RoutineManager::Instance(), true);
  }
  // One store object serves every Start in this test program. It is created on the first call and
  // outlives each fixture.
  static const auto store =
      std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>());
  // The storage handed over is the current one. After a Reopen, another Start is needed to give
  // the module the new storage.
  TournamentsInitializationData data{
      .AppStateSender = appState,
      .AbController = Bound<platform::IZorAbController>(),
      .UiAdapter = std::make_shared<FakeUiAdapter>(),
      .SoundsAdapter = std::make_shared<FakeSounds>(),
      .Zendesk = Bound<platform::IZorZendesk>(),
      .DataProvider = store,
      .LocalStorage = SharedStorage(),
      .RequestsProvider = network,
      .ResourcesProvider = tessaly::test::MakeResourcesProvider(),
      .AwardsManager = _awardsManager,
      .AppController = Bound<platform::IZorAppController>(),
      .ConfigController = Bound<platform::IConfigController>(),
      .ServerLink = {.Link = std::string(tessaly::test::TestBackend::kAddress) + "/tournaments"},
      .AppVersion = [] { return std::string("1.0.0"); },
  };
  _root = std::make_shared<TournamentsController>();
  // Texts and fonts are looked up on each call instead of being captured, so the module gets
  // whichever instance is current when it asks.
  auto services = std::make_shared<TournamentsServices>(TournamentsServices{
      .root = _root,
      .texts = [] { return presentation::LocalizationControllerBase::Instance(); },
      .fonts = [] { return presentation::TextFontsControllerBase::Instance(); },
      .startRoutine = [](engine::Routine routine) { return core::RoutineManager::StartCor(std::move(routine)); },
  });
  // The factories return the recorders created above, so those must exist before Initialize. The
  // test and the module then share the same objects and the test can inspect what was recorded.
  _root->Initialize(std::move(data), TournamentsSettings{}, std::move(services),
                    {.makeUiController = [this](TournamentsController&) { return ui; },
                     .makeAwardsController = [this](TournamentsController&) { return awards; },
                     .makeResourceLoader = [this](TournamentsController&) { return loader; }});
}

void TournamentsTest::Stop() {
  // The ui, awards and loader objects are kept, so a test can still read their records after
  // stopping. Root, Services and Current must not be called until the next Start.
  _root = nullptr;
  requests = nullptr;
}

void TournamentsTest::RestartApp() {
  // With the controller gone, IsExchanging is false, so Settle goes straight on to finishing
  // background tasks before the plugins restart. Services come back before Reopen, which looks one
  // of them up, and the backend is connected last. The module itself stays stopped until the test
  // calls Start.
  Stop();
  Settle();
  PluginsTest::Restart();
  StartServices();
  Reopen();
  tessaly::test::ConnectTo(backend);
}

bool TournamentsTest::IsExchanging() const {
  // A stopped or disabled module counts as idle, which lets Settle finish instead of waiting for
  // an exchange that cannot come.
  if (!_root || !_root->IsEnabled()) return false;
  const auto* manager = _root->BackendController().RequestManager();
  return manager && manager->HasActiveRequest();
}

void TournamentsTest::Settle() {
  // The exchange ends first because its reply may start background tasks, and the frames come last
  // to run what those tasks leave for the main thread.
  RunUntil([this] { return !IsExchanging(); });
  base::WaitForAllTasks();
  RunFrames(2);
}

void TournamentsTest::WinLevel() {
  // A level takes a while; the backend counts two games of the same second and score as one.
  Skip(90);
  appState->OnLevelCompleted.Raise(1);
  Settle();
}

void TournamentsTest::Sleep(double seconds) {
  Skip(seconds);
  Settle();
}

TournamentRecord MakeTournament(const std::string& uuid, std::int64_t start, std::int64_t end, int gamesLeft) {
  auto info = std::make_shared<TournamentsResponseTournamentInfoData>();
  info->Name = "Cup " + uuid;
  info->StartTime = start;
  info->EndTime = end;
  // The single trophy is a gold one for the total score with a MaxPlace of 1.
  info->Trophies.push_back(
      std::make_shared<TournamentsResponseTournamentTrophyData>(TournamentsResponseTournamentTrophyData{
          .AwardResourceId = 1001, .Type = "total_score", .Medal = "gold", .MaxPlace = 1}));
  auto tournament = std::make_shared<TournamentsResponseTournamentData>();
  tournament->Uuid = uuid;
  tournament->Status = "active";
  tournament->GamesLeft = gamesLeft;
  // Optional fields are lists here, so a present value is a list with one element.
  tournament->InfoOptionalField.push_back(info);
  return tournament;
}

std::shared_ptr<TournamentsResponseTournamentLeaderboardData> MakeRow(std::string name, bool isPlayer, int total,
                                                                      std::int64_t time) {
  // A row with a total of 500 and a time of 3 gets Ms 1, Ts 500, and 3 in both Mt and Tt. With a
  // total of 0, Ms is 0 as well.
  return std::make_shared<TournamentsResponseTournamentLeaderboardData>(TournamentsResponseTournamentLeaderboardData{
      .U = std::move(name), .P = isPlayer, .Ms = total > 0 ? 1 : 0, .Mt = time, .Ts = total, .Tt = time});
}

std::shared_ptr<TournamentsResponseData> ReplyWith(TournamentRecord tournament, TournamentRecord result) {
  auto reply = std::make_shared<TournamentsResponseData>();
  // A null record leaves its list empty, which is how the reply expresses an absent tournament or
  // result. Both may be absent, or both present.
  if (tournament) reply->TournamentOptionalField.push_back(std::move(tournament));
  if (result) reply->TournamentResultOptionalField.push_back(std::move(result));
  return reply;
}

}  // namespace tessaly::tournaments::test
