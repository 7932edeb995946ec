#pragma once

#include "base/json.h"
#include "base/strings.h"
#include "net_test.h"

namespace tessaly::test {

/// A client of the asset server, and a backend that serves "a" and "b".
class AssetServerTest : public NetTest {
 public:
  AssetServerTest() {
    backend.PutResource("a", "old");
    backend.PutResource("b", "bee");
  }

  void Start(std::shared_ptr<platform::IConfigController> config = {}) {
    resources = MakeResourcesProvider(std::move(config));
    Settle();
  }
  void Relaunch() {
    resources.reset();
    Restart();
  }
  /// Long enough for a read and its re-validation, and shorter than every time-out.
  void Settle() { RunSeconds(0.5); }

  /// What follows is noted in `heard`: the content, "failed", or "retry " and the content.
  net::ResourcesProvider::Request Read(const std::string& id, int priority = 0) {
    return resources->GetResourceAsBytesArray(
        id, [this](const base::Bytes& bytes) { heard.emplace_back(base::AsText(bytes)); },
        [this] { heard.push_back("failed"); },
        [this](const base::Bytes& bytes) { heard.push_back("retry " + std::string(base::AsText(bytes))); }, priority);
  }
  /// Lets things settle, then gives and forgets what was heard.
  Texts Heard() {
    Settle();
    return std::exchange(heard, {});
  }

  /// Calls whose address has `part` get `reply`, or none at all; the others go to the backend.
  void StageReply(std::string part, std::optional<engine::HttpReply> reply) {
    Http().server = [=, this](const engine::HttpCall& call) {
      return base::Contains(call.url, part) ? reply : backend.Answer(call);
    };
  }
  void Unstage() { StageReply("no such address", std::nullopt); }

  static base::Path Cached(const std::string& name) {
    return engine::Device::PersistentDataPath() / "zgas_cache" / name;
  }
  static base::Value Meta(const std::string& id) { return base::ParseJson(base::ReadTextFile(Cached(id + ".zvm"))); }

  std::shared_ptr<net::ResourcesProvider> resources;
  Texts heard;
};

}  // namespace tessaly::test
