/*
 * Runs a real server inside the test process and talks to it over raw sockets, so that a test
 * controls each byte it sends. A test gives the server a temporary data folder, reads the port
 * back from the server's address and connects a Client to it. The folder is what ties one server
 * to the next: a later server on the same folder takes the same port again if it is free.
 */
#include "backend/server/loopback_server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <list>

#include "base/strings.h"
#include "storage/crypto/gzip_utils.h"
#include "support/base/temp_folder.h"

namespace tessaly::test {
namespace {

using backend::LoopbackServer;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

int PortOf(const LoopbackServer& server) {
  return std::stoi(base::Split(server.Address(), ':').back());
}

/// A bare connection, so that a test says exactly what is sent.
class Client {
 public:
  explicit Client(const LoopbackServer& server, const char* host = "127.0.0.1") {
    // `_socket` is already open here, although it is declared last: its initializer runs before
    // the constructor's body.
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(PortOf(server)), .sin_addr = {inet_addr(host)}};
    isConnected = connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~Client() { close(_socket); }

  /// Reads until the reply ends with `replyEnd`, or the server hangs up.
  std::string Ask(const std::string& request, std::string_view replyEnd = "\r\n\r\n") const {
    // Without MSG_NOSIGNAL, sending to a server that has hung up would raise SIGPIPE and end the
    // whole test run.
    send(_socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    // Reading byte by byte leaves whatever follows `replyEnd` in the socket, where the next Ask
    // will meet it first.
    for (char c; !reply.ends_with(replyEnd) && read(_socket, &c, 1) == 1;) reply += c;
    return reply;
  }

  bool isConnected = false;

 private:
  int _socket = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(LoopbackServer, KeepsItsPortOverARestartAndTakesAnotherWhenThatIsBusy) {
  const TempFolder folder;
  std::optional<LoopbackServer> server(std::in_place, backend::ServerOptions{.dataFolder = folder.Path()});
  const int port = PortOf(*server);
  const Client lingering(*server);
  lingering.Ask("GET / HTTP/1.1\r\n\r\n");
  // emplace destroys the old server before it builds the new one, so the port is given up first,
  // while `lingering` still holds its end of the old connection.
  server.emplace(backend::ServerOptions{.dataFolder = folder.Path()});
  EXPECT_EQ(PortOf(*server), port);

  EXPECT_NE(PortOf(LoopbackServer({.dataFolder = folder.Path()})), port);
  EXPECT_THROW(LoopbackServer({.dataFolder = folder.Path(), .port = port}), base::IoError);
  EXPECT_FALSE(Client(*server, "127.0.0.2").isConnected);
}

TEST(LoopbackServer, IdleConnectionsHoldUpNeitherNewOnesNorTheStop) {
  const TempFolder folder;
  std::optional<LoopbackServer> server(std::in_place, backend::ServerOptions{.dataFolder = folder.Path()});
  // A list keeps each Client in place; a copied Client would close the same descriptor twice.
  std::list<Client> clients;
  for (int i = 0; i < 30; ++i)
    EXPECT_THAT(clients.emplace_back(*server).Ask("GET / HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 404"));
  // A server that waited for them would take ten minutes here.
  server.reset();
  EXPECT_EQ(clients.front().Ask(""), "");
}

TEST(LoopbackServer, SpeaksPlainHttpOnOneConnection) {
  const TempFolder folder;
  base::ReplaceFile(folder / "assets/a b", "content.");
  const LoopbackServer server({.dataFolder = folder.Path()});
  const Client client(server);
  EXPECT_THAT(client.Ask("GET /assets/api/v2/coord HTTP/1.1\r\nHost: evil.test\r\nAccept-Encoding: gzip\r\n\r\n", "}}"),
              EndsWith(R"({"errors":[],"success":true,"content":{"cdn":[")" + server.Address() + R"(/assets/cdn"]}})"));
  // The path's %20 stands for the space in the file's name, and the range is ignored: two bytes
  // are asked for, all eight come.
  EXPECT_THAT(client.Ask("GET /assets/cdn/a%20b HTTP/1.1\r\nRange: bytes=2-3\r\n\r\n", "content."),
              HasSubstr("Content-Length: 8\r\n"));

  const std::string post = "POST /assets/api/v2/content HTTP/1.1\r\n";
  const std::string zipped(base::AsText(storage::GZipUtils::Compress(base::AsBytes("{}"))));
  EXPECT_THAT(client.Ask(post + "Content-Encoding: gzip\r\nContent-Length: " + std::to_string(zipped.size()) +
                             "\r\n\r\n" + zipped,
                         "[]"),
              StartsWith("HTTP/1.1 200"));
  // A post without a length is refused, yet the connection goes on to answer the next request.
  EXPECT_THAT(client.Ask(post + "\r\n"), StartsWith("HTTP/1.1 400"));
  EXPECT_THAT(client.Ask("nonsense\r\n\r\n"), StartsWith("HTTP/1.1 400"));
}

}  // namespace
}  // namespace tessaly::test
