#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "backend/server/http_connection.h"
#include "base/files.h"
#include "support/backend/demo_protocol.h"
#include "support/base/temp_folder.h"

// The loopback server's side of the failures that a body alone cannot play.

namespace tessaly::test {
namespace {

using testing::HasSubstr;

/// One connection of the loopback server over a socket pair, as the listener runs it.
class Connection {
 public:
  explicit Connection(std::string_view switches)
      : _backend({.address = "http://127.0.0.1:1", .dataFolder = _folder.Path(), .utcNow = [] {
                    return base::DateTime(2024, 1, 7, 0, 0, 0, base::DateTimeKind::Utc);
                  }}) {
    AddDemoProtocol(_backend);
    base::ReplaceFile(_folder / "demo/packages/p.zvr", "0123456789");
    base::ReplaceFile(_folder / "demo/failures.txt", switches);
    socketpair(AF_UNIX, SOCK_STREAM, 0, _sockets);
    _server = std::thread([this] { backend::ServeHttpConnection(_sockets[1], _backend); });
  }
  ~Connection() {
    Cut();
    _server.join();
    close(_sockets[0]);
    close(_sockets[1]);
  }

  void Send(std::string_view path) const {
    const std::string request = "GET " + std::string(path) + " HTTP/1.1\r\nHost: x\r\n\r\n";
    send(_sockets[0], request.data(), request.size(), MSG_NOSIGNAL);
  }
  /// Reads until `end` has come, or the other side has hung up.
  std::string ReadUntil(std::string_view end = {}) const {
    std::string text;
    for (char c; (end.empty() || !text.ends_with(end)) && read(_sockets[0], &c, 1) == 1;) text += c;
    return text;
  }
  /// What the listener does when it stops.
  void Cut() const { shutdown(_sockets[1], SHUT_RDWR); }
  void HangUp() const { shutdown(_sockets[0], SHUT_RDWR); }
  void Join() { _server.join(); }
  int Socket() const { return _sockets[0]; }

 private:
  TempFolder _folder;
  backend::Backend _backend;
  int _sockets[2] = {-1, -1};
  std::thread _server;
};

TEST(HeldBackReply, AStalledDownloadSendsItsFirstBytesUnderTheWholeLengthAndThenNothing) {
  Connection connection("/demo/cdn/* stall 4\n");
  connection.Send("/demo/cdn/a/p.zvr");
  const std::string headers = connection.ReadUntil("\r\n\r\n");
  EXPECT_THAT(headers, HasSubstr("HTTP/1.1 200"));
  EXPECT_THAT(headers, HasSubstr("Content-Length: 10"));
  EXPECT_EQ(connection.ReadUntil("0123"), "0123");
  // The listener's stop ends the wait: nothing more came, and the reply stays short.
  connection.Cut();
  EXPECT_EQ(connection.ReadUntil(), "");
}

TEST(HeldBackReply, ADelayedReplyComesLateAndAClientThatLeavesEndsTheWait) {
  const auto start = std::chrono::steady_clock::now();
  {
    Connection connection("/demo/edition delay 0.2 times 1\n/demo/cdn/* delay 3600\n");
    connection.Send("/demo/edition");
    EXPECT_THAT(connection.ReadUntil("\r\n\r\n"), HasSubstr("HTTP/1.1 200"));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));

    connection.Send("/demo/cdn/a/p.zvr");
    connection.HangUp();
  }
  // The server's thread is joined above: an hour's delay did not hold it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(5));
}

TEST(HeldBackReply, ALongReplyBringsFillerAfterTheBodyDeclaredOrInChunks) {
  {
    Connection connection("/demo/cdn/* long 5\n");
    connection.Send("/demo/cdn/a/p.zvr");
    EXPECT_THAT(connection.ReadUntil("\r\n\r\n"), HasSubstr("Content-Length: 15"));
    EXPECT_EQ(connection.ReadUntil(), "0123456789xxxxx");
  }
  Connection connection("/demo/cdn/* chunked 5\n");
  connection.Send("/demo/cdn/a/p.zvr");
  EXPECT_THAT(connection.ReadUntil("\r\n\r\n"), HasSubstr("Transfer-Encoding: chunked"));
  EXPECT_EQ(connection.ReadUntil(), "a\r\n0123456789\r\n5\r\nxxxxx\r\n0\r\n\r\n");
}

TEST(HeldBackReply, AnEndlessReplySendsUntilTheClientLeaves) {
  Connection connection("/demo/cdn/* endless\n");
  connection.Send("/demo/cdn/a/p.zvr");
  EXPECT_THAT(connection.ReadUntil("\r\n\r\n"), HasSubstr("Transfer-Encoding: chunked"));
  // Far more than the filler's piece, so that it is made again and again.
  std::string body;
  for (char c; body.size() < (1 << 20) && read(connection.Socket(), &c, 1) == 1;) body += c;
  EXPECT_EQ(body.size(), 1u << 20);
  // The server's thread is joined as the connection goes: the client's leaving ended the reply.
  connection.HangUp();
}

}  // namespace
}  // namespace tessaly::test
