#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "base/errors.h"
#include "base/tasks.h"

namespace tessaly::test {

/// A loopback socket that answers with exact bytes, so that a reply can also be broken or never come.
class ScriptedServer {
 public:
  ScriptedServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_socket, generic, size) || listen(_socket, 4) || getsockname(_socket, generic, &size)) {
      throw base::IoError("cannot listen");
    }
    _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
  }

  ~ScriptedServer() {
    shutdown(_socket, SHUT_RDWR);
    _last.Wait();
    close(_socket);
  }

  const std::string& Url() const { return _url; }

  /// Answers the next connection once its request ends with `requestEnd`. The task gives that request.
  base::Task<std::string> Answer(std::string reply, std::string requestEnd = "\r\n\r\n") {
    return _last = _last.Then([this, reply = std::move(reply), requestEnd](const auto&) {
      const int connection = accept(_socket, nullptr, nullptr);
      std::string request;
      for (char c; !request.ends_with(requestEnd) && read(connection, &c, 1) == 1;) request += c;
      send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(connection);
      return request;
    });
  }

 private:
  int _socket = socket(AF_INET, SOCK_STREAM, 0);
  std::string _url;
  base::Task<std::string> _last;
};

}  // namespace tessaly::test
