// The game as `tessaly` starts it, on the data folder that is its first argument; after it may come "--events-off" or
// "--daily-off", and "--backend-down". It announces every frame that it has drawn, the moment at which the menu first
// takes input, and on the way there each scene loaded and each feature ready, for the profile of the launch.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "base/fields.h"
#include "base/json.h"
#include "core/di/project_context.h"
#include "desktop/backend/backend_choice.h"
#include "desktop/host.h"
#include "desktop/launch/launch_error.h"
#include "desktop/launch/plugin_options.h"
#include "desktop/start_game.h"
#include "engine/assets/resources.h"
#include "engine/rendering/painter.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "net/http/backend_address.h"
#include "shell/adapters/awards_initializer.h"
#include "shell/boot/template_feature_listener.h"
#include "shell/boot/template_project_context.h"
#include "shell/constants.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "shell/features/i_events_core_facade.h"
#include "shell/features/i_live_ops_facade.h"
#include "shell/features/i_tournaments_facade.h"
#include "support/announce.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::bench {
namespace {

class MenuWatch final : public engine::Component {
 public:
  /// Whether the menu must have come without the daily challenge's module.
  bool isDailyLeftOut = false;

 private:
  void LateUpdate() override {
    const auto windows = core::ProjectContext::TryGetInstance<ui::IWindowsManager>();
    const ui::WindowRef top = windows ? windows->GetTop() : nullptr;
    if (!top || !top->IsSubscribed() || top->ScreenId() != shell::Constants::ScreenId::MainScreen) return;
    const bool hasDaily = static_cast<bool>(
        core::ProjectContext::GetInstance<shell::IDailyChallengeFacade>()->DailyChallengeController());
    // Never announced otherwise, so the measurement fails rather than compare two equal launches.
    if (hasDaily == isDailyLeftOut) return;
    Announce("menu");
    SetEnabled(false);
  }
};

/// The shipped project context without the daily challenge's config, as a build without the feature has it.
void LeaveOutTheDailyChallenge() {
  const auto& description = engine::Resources::Require<engine::Template>("ProjectContext");
  const auto context = description.Root().GetComponent<shell::TemplateProjectContext>();
  if (!context) throw base::Error("the project context has no TemplateProjectContext");
  base::ReadContext references;
  base::FromValue(base::ParseJson(R"({"dcFeatureConfig": null})"), *context, references);
}

/// Announces "ready NAME" when the service `T` is bound and initialised. It waits without building the project
/// context, which the splash makes once it is shown: built here, it would be made before the first frame.
template <class T>
void AnnounceReady(const std::string& name) {
  core::ProjectContext::GetGlobalContext().AddCallback<T>(
      [word = "ready " + name](const auto&) { Announce(word.c_str()); });
}

/// The services that the splash or the first menu waits for, in the order in which the composition root binds them.
void AnnounceFeatures() {
  AnnounceReady<shell::ILiveOpsFacade>("live-ops");
  AnnounceReady<shell::ITournamentsFacade>("tournaments");
  AnnounceReady<shell::IDailyChallengeFacade>("daily");
  AnnounceReady<shell::IEventsCoreFacade>("events");
  AnnounceReady<shell::AwardsInitializer>("awards");
  AnnounceReady<shell::TemplateFeatureListener>("features");
}

/// Points the game at a loopback port that is bound but never listens, so that every request is refused at once: the
/// servers are down, and nothing else can take the port while this process lives.
class DownBackend {
 public:
  DownBackend() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw base::IoError("cannot bind a loopback port");
    }
    net::BackendAddress::Set("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
  }
  DownBackend(const DownBackend&) = delete;
  DownBackend& operator=(const DownBackend&) = delete;
  ~DownBackend() { close(_socket); }

 private:
  int _socket;
};

enum class Switch { none, eventsOff, dailyOff };

/// `eventsOff` switches the events framework off through the remote configuration, and `dailyOff` leaves the daily
/// challenge out, to measure what each adds.
void Play(const char* dataFolder, Switch off, bool isBackendDown) {
  desktop::Options options;
  options.dataFolder = dataFolder;
  desktop::Host host("Tessaly", options);
  std::unique_ptr<DownBackend> downBackend;
  std::unique_ptr<backend::LoopbackServer> embeddedBackend;
  if (isBackendDown) {
    downBackend = std::make_unique<DownBackend>();
  } else {
    embeddedBackend = desktop::BackendChoice().Connect();
  }
  desktop::PluginOptions plugins;
  if (off == Switch::eventsOff) plugins.plugins.remoteConfig.Set("events_core_enabled", 0);
  desktop::StartGame(plugins);
  if (off == Switch::dailyOff) LeaveOutTheDailyChallenge();

  engine::System<engine::Painter>().Drawn.Subscribe([](const engine::DrawingPlan&) { Announce("drawn"); });
  engine::System<engine::Scenes>().Loaded.Subscribe(
      [](const std::string& scene) { Announce(("scene " + scene).c_str()); });
  AnnounceFeatures();
  engine::Node& watcher = engine::Node::Create("watcher");
  watcher.KeepAcrossScenes();
  watcher.AddComponent<MenuWatch>().isDailyLeftOut = off == Switch::dailyOff;
  host.Run();
}

}  // namespace
}  // namespace tessaly::bench

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  using tessaly::bench::Switch;
  Switch off = Switch::none;
  bool isBackendDown = false;
  for (int index = 2; index < argc; ++index) {
    const std::string_view option = argv[index];
    if (option == "--events-off" && off == Switch::none) {
      off = Switch::eventsOff;
    } else if (option == "--daily-off" && off == Switch::none) {
      off = Switch::dailyOff;
    } else if (option == "--backend-down") {
      isBackendDown = true;
    } else {
      return 2;
    }
  }
  return tessaly::desktop::RunProgram(argv[0], [&] { tessaly::bench::Play(argv[1], off, isBackendDown); });
}
