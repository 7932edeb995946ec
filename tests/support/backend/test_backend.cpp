/*
 * Runs the backend inside the test and puts it behind the fake network. A call of the application
 * goes from the network to Serve, which gets the reply from Answer and either returns it or has
 * the network play it out. Get and Post go straight to the backend, past the address check and the
 * down switch. Install has to come before Http, CountCalls and Serve, which use the network it
 * makes.
 */
#include "support/backend/test_backend.h"

#include "base/files.h"
#include "base/strings.h"
#include "engine/device/system_defaults.h"
#include "engine/device/wall_clock.h"

namespace tessaly::test {

TestBackend::TestBackend() : TestBackend(std::filesystem::path()) {}

// An empty path selects the temporary folder. That member is declared before the backend, so it
// exists when its path is taken here.
TestBackend::TestBackend(const std::filesystem::path& dataFolder)
    : _backend({.address = kAddress,
                .dataFolder = dataFolder.empty() ? _folder.Path() : dataFolder,
                .contentFolder = engine::DefaultContentFolder() / "server",
                .utcNow = engine::WallClock::UtcNow}) {}

void TestBackend::Install() {
  _http = FakeHttp::Install();
  // The network keeps a pointer to this object, which therefore must not move or end while calls
  // can still come.
  _http->server = [this](const engine::HttpCall& call) { return Serve(call); };
}

int TestBackend::CountCalls(std::string_view text) const {
  int count = 0;
  for (std::size_t i = 0; i < _http->Count(); ++i) count += base::Contains(_http->Call(i).url, text);
  return count;
}

backend::Reply TestBackend::Get(std::string_view target, engine::HttpHeaders headers) {
  return _backend.Answer(engine::HttpMethod::Get, target, std::move(headers), {});
}

backend::Reply TestBackend::Post(std::string_view target, base::ByteView body, engine::HttpHeaders headers) {
  return _backend.Answer(engine::HttpMethod::Post, target, std::move(headers), {body.begin(), body.end()});
}

backend::Reply TestBackend::Answer(const engine::HttpCall& call) {
  const std::string_view address = kAddress;
  if (_isDown || !call.url.starts_with(address)) return {{.networkError = "Connection refused"}};
  backend::Reply reply = _backend.Answer(call.method, call.url.substr(address.size()), call.headers, call.body);
  // The extra bytes count too: a body of 100 bytes with 50 extra declares 150.
  if (reply.declaresLength) reply.headers.Set("Content-Length", std::to_string(reply.body.size() + reply.extraBytes));
  return reply;
}

std::optional<engine::HttpReply> TestBackend::Serve(const engine::HttpCall& call) {
  backend::Reply reply = Answer(call);
  // Checked before the pace, so a reply with extra bytes takes this way even if it also has a
  // delay. The empty result tells the network that the call is answered by other means.
  if (reply.extraBytes > 0) {
    _http->AnswerFlooded(call, reply, reply.extraBytes);
    return std::nullopt;
  }
  if (reply.delaySeconds <= 0 && !reply.stallAfterBytes) return reply;
  _http->AnswerPaced(call, reply, reply.delaySeconds, reply.stallAfterBytes);
  return std::nullopt;
}

void TestBackend::PutResource(const std::string& id, base::ByteView content) {
  base::ReplaceFile(DataFolder() / "assets" / id, content);
}

}  // namespace tessaly::test
