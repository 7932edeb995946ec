#include "backend/server/http_connection.h"

#include <httplib.h>
#include <poll.h>

#include "backend/backend.h"

namespace tessaly::backend {
namespace {

using engine::HttpMethod;

// As much as the clients ask for in their "keep-alive" header.
constexpr int kIdleSeconds = 600;
constexpr int kRequestsPerConnection = 1000;

constexpr int kStallSeconds = 30;
constexpr std::size_t kMaxBodyBytes = 16 << 20;

/// The library's parser and writer without its accept loop, which has a fixed number of workers and waits for idle
/// connections when it is stopped.
class HttpConnection final : private httplib::Server {
 public:
  HttpConnection(int socket, Backend& backend) : _socket(socket), _backend(backend) {
    set_keep_alive_timeout(kIdleSeconds).set_keep_alive_max_count(kRequestsPerConnection);
    set_payload_max_length(kMaxBodyBytes);
    const std::string anyPath = R"([\s\S]*)";
    Get(anyPath, HandlerFor(HttpMethod::Get)).Post(anyPath, HandlerFor(HttpMethod::Post));
    Put(anyPath, HandlerFor(HttpMethod::Put)).Delete(anyPath, HandlerFor(HttpMethod::Delete));
  }

  void Serve() {
    for (int left = kRequestsPerConnection; left > 0 && WaitForRequest(); --left) {
      bool isClosed = false;
      const auto exchange = [&](httplib::Stream& stream) {
        return process_request(stream, left == 1, isClosed, [this](httplib::Request& request) { Prepare(request); });
      };
      if (!httplib::detail::process_client_socket(_socket, kStallSeconds, 0, kStallSeconds, 0, exchange) || isClosed)
        return;
    }
  }

 private:
  bool WaitForRequest() const {
    pollfd watch{.fd = _socket, .events = POLLIN};
    return poll(&watch, 1, kIdleSeconds * 1000) > 0;
  }

  /// Keeps the headers for the backend, and hides from the library those by which it would parse or unpack the body, or
  /// cut or compress the reply.
  void Prepare(httplib::Request& request) {
    _headers = {};
    for (const auto& [name, value] : request.headers) {
      if (engine::HttpHeaders::IsValid(name, value)) _headers.Append(name, value);
    }
    for (const char* name : {"Content-Type", "Content-Encoding", "Accept-Encoding"}) request.headers.erase(name);
    request.ranges.clear();
    // The library would otherwise wait for a body until the client hangs up.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
      request.set_header("Content-Length", "0");
    }
  }

  Handler HandlerFor(HttpMethod method) {
    return [this, method](const httplib::Request& request, httplib::Response& response) {
      const Reply reply = _backend.Answer(method, request.target, _headers, base::ToBytes(request.body));
      response.status = reply.status;
      for (const auto& [name, value] : reply.headers) response.set_header(name, value);
      response.body = base::AsText(reply.body);
    };
  }

  const int _socket;
  Backend& _backend;
  engine::HttpHeaders _headers;
};

}  // namespace

void ServeHttpConnection(int socket, Backend& backend) {
  HttpConnection(socket, backend).Serve();
}

}  // namespace tessaly::backend
