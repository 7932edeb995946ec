#pragma once

#include <memory>
#include <string>

#include "backend/backend.h"
#include "support/base/temp_folder.h"
#include "support/engine/fake_http.h"

namespace tessaly::test {

/// The backend without sockets, on the application's clock, with a data folder of its own. It keeps its state over a
/// restart of the application.
class TestBackend {
 public:
  static constexpr const char* kAddress = "http://backend.test";

  TestBackend();
  /// Keeps what it learns in `dataFolder`, where a later one finds it again, as a server outlives the game.
  explicit TestBackend(const std::filesystem::path& dataFolder);

  /// Makes it the application's network: a call is answered at the start of the next frame. Again after a restart.
  void Install();
  /// The calls since `Install`. A test that stages a server of its own replaces its `server`.
  FakeHttp& Http() const { return *_http; }
  /// How many of those calls went to an address that contains `text`.
  int CountCalls(std::string_view text) const;

  /// Asks it directly, as a client would. `target` is a path, with its query if any.
  backend::Reply Get(std::string_view target, engine::HttpHeaders headers = {});
  backend::Reply Post(std::string_view target, base::ByteView body, engine::HttpHeaders headers = {});
  /// A call to any other address, and every call while it is down, is refused.
  backend::Reply Answer(const engine::HttpCall& call);
  /// `Answer`, with a reply that is held back or stalled played as such on the test network: nothing then.
  std::optional<engine::HttpReply> Serve(const engine::HttpCall& call);
  void SetDown(bool isDown) { _isDown = isDown; }

  /// For a test's own routes.
  backend::Backend& Server() { return _backend; }
  const std::filesystem::path& DataFolder() const { return _backend.GetSite().dataFolder; }
  /// Adds or changes a resource of the asset server.
  void PutResource(const std::string& id, base::ByteView content);
  void PutResource(const std::string& id, std::string_view text) { PutResource(id, base::AsBytes(text)); }

 private:
  TempFolder _folder;
  backend::Backend _backend;
  std::shared_ptr<FakeHttp> _http;
  bool _isDown = false;
};

}  // namespace tessaly::test
