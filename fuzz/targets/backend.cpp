// The backend, on the bytes that arrive on a connection.

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "awards/net/wire_models.h"
#include "backend/backend.h"
#include "backend/server/http_connection.h"
#include "base/format.h"
#include "engine/device/system_defaults.h"
#include "fuzz/support/target.h"
#include "storage/crypto/gzip_utils.h"
#include "storage/serializer/generated.h"
#include "support/base/temp_folder.h"

namespace tessaly::fuzz {
namespace {

// `headers` must be empty or end each line with \r\n, since Content-Length follows directly. The
// length comes from `body`, so a seed is always a complete request.
base::Bytes Request(std::string_view line, base::ByteView body = {}, std::string_view headers = {}) {
  return base::ToBytes(base::Format("{0} HTTP/1.1\r\nx-zor-zuid: user\r\n{1}Content-Length: {2}\r\n\r\n{3}", line,
                                    headers, body.size(), base::AsText(body)));
}

template <class Record>
base::Bytes Container(const Record& record) {
  return storage::GeneratedContainerV1<Record>::SerializeContainer(record);
}

/// What the backend writes to a client that sends `request` and no more.
std::string Exchange(backend::Backend& backend, base::ByteView request) {
  int ends[2];
  Check(socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0, "there is a connection");
  std::string replies;
  // The server needs its own thread because both ends block. Closing its end is what lets the read
  // loop below finish.
  std::thread server([&] {
    backend::ServeHttpConnection(ends[1], backend);
    close(ends[1]);
  });
  // If the server has already closed its end, MSG_NOSIGNAL turns the fatal signal into a failed
  // send, which is fine here.
  send(ends[0], request.data(), request.size(), MSG_NOSIGNAL);
  // The backend answers nobody who has hung up, so wait for the start of a reply, though not for one that cannot come.
  pollfd watch{.fd = ends[0], .events = POLLIN};
  // An incomplete request costs at most 5 milliseconds.
  poll(&watch, 1, 5);
  // Closes one direction only: the server sees the end of the input, while its replies can still
  // be read.
  shutdown(ends[0], SHUT_WR);
  char buffer[4096];
  // Drained before the join, or a server blocked on a full socket buffer would never end its
  // thread.
  for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) replies.append(buffer, count);
  server.join();
  close(ends[0]);
  return replies;
}

}  // namespace

Seeds MakeSeeds() {
  using namespace awards;
  const base::ByteView etags = base::AsBytes(R"({"rate_us_loc":"","other":"9f2c"})");
  // The two content requests carry the same body, once plain and once compressed, so the fuzzer
  // starts with an accepted input for both paths.
  return {Request("GET /assets/api/v2/coord?a=b%20c&d"),
          Request("POST /assets/api/v2/content", etags),
          Request("POST /assets/api/v2/content", storage::GZipUtils::Compress(etags), "Content-Encoding: gzip\r\n"),
          Request("GET /assets/cdn/rate_us_loc"),
          Request("GET /awards/api/v1/awards", {}, "x-zor-from: 1\r\n"),
          Request("POST /awards/api/v1/awards", Container(UserClaimedAwardsModel{{{1001, 5}}})),
          Request("POST /awards-catalog/api/v1/awards", Container(AwardsCatalogRequestModel{{"a"}}),
                  "accept-language: de\r\n"),
          Request("POST /awards-catalog/api/v1/migrate", Container(AwardsMigrationRequestModel{{"0325"}})),
          Request("GET /awards-catalog/cdn/cup-0/thumbnail")};
}

void Fuzz(base::ByteView input) {
  // Declared before the backend, so it is destroyed after it. Both last for the whole run, so what
  // one input stores is there for the next.
  static const test::TempFolder folder;
  static backend::Backend backend({.address = "http://backend.test",
                                   .dataFolder = folder.Path(),
                                   .contentFolder = engine::DefaultContentFolder() / "server",
                                   .utcNow = [] { return base::DateTime(2026, 6, 15); }});
  // An empty exchange passes too, since a cut-off request may get no reply.
  Check(!Exchange(backend, input).starts_with("HTTP/1.1 500"), "a bad request is not taken for the server's fault");
}

}  // namespace tessaly::fuzz
