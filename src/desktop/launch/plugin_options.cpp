/*
 * Gathers from the command line what the plugins and the network should report, then puts it into
 * effect in `Apply`. Parsing only fills the fields, so the engine is untouched until then.
 */
#include "desktop/launch/plugin_options.h"

#include "base/files.h"
#include "base/json.h"
#include "desktop/launch/command_line.h"
#include "engine/device/device.h"

namespace tessaly::desktop {

namespace {

/// Far more than any configuration, and little enough to parse at once. The limit also ends an endless file.
constexpr std::size_t kMaxRemoteConfigBytes = 4 << 20;

}  // namespace

void PluginOptions::AddTo(CommandLine& commandLine) {
  commandLine.AddOption("--remote-config", "FILE", "Serve this JSON object as the remote configuration",
                        "a readable file of at most 4 MiB that holds a JSON object", [this](const std::string& file) {
                          // Read and parsed while the command line is, so a bad file stops the
                          // launch. A file that cannot be read, broken JSON and a JSON array all
                          // end in the same refusal.
                          const auto bytes = base::TryReadFile(file, kMaxRemoteConfigBytes);
                          const auto config = bytes ? base::TryParseJson(base::AsText(*bytes)) : std::nullopt;
                          if (!config || !config->IsMap()) return false;
                          plugins.remoteConfig = *config;
                          return true;
                        });
  commandLine.AddOption("--link", "URL", "Start as if opened through this deep link", "a link",
                        [this](const std::string& link) { return !(plugins.link = link).empty(); });
  commandLine.AddFlag("--offline", "The device reports no network", isOffline);
  commandLine.AddFlag("--ads", "Show placeholder interstitials and banners", plugins.hasAds);
}

void PluginOptions::Apply() const {
  // Without --offline the reachability is left as it is, and it is set before the plugins are
  // installed.
  if (isOffline) engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  InstallPlugins(plugins);
}

}  // namespace tessaly::desktop
