#include "backend/server/http_connection.h"

#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <charconv>
#include <chrono>

#include "backend/backend.h"
#include "base/strings.h"

namespace tessaly::backend {
namespace {

using engine::HttpMethod;

/// Waits, and says whether the client is still there. The wait ends early when the client hangs up or the listener
/// cuts the connection, so that neither waits for a reply held back on purpose.
bool WaitForHangUp(int socket, double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  for (auto now = Clock::now(); now < end; now = Clock::now()) {
    pollfd watch{.fd = socket, .events = POLLRDHUP};
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now).count();
    const int ready = poll(&watch, 1, static_cast<int>(std::min<std::int64_t>(left, INT32_MAX)));
    if (ready > 0) return false;
    if (ready < 0 && errno != EINTR) return false;
  }
  return true;
}

// As much as the clients ask for in their "keep-alive" header.
constexpr int kIdleSeconds = 600;
constexpr int kRequestsPerConnection = 1000;

/// The line that begins a chunk of a body sent in chunks.
std::string ChunkSize(std::size_t size) {
  char digits[32];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), size, 16).ptr;
  return std::string(digits, end) + "\r\n";
}

constexpr int kStallSeconds = 30;
/// How long a reply that the failure switches stall waits for its client to give up.
constexpr double kStalledReplySeconds = kIdleSeconds;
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
      // Outside the backend's lock, so that a held-back reply keeps no other client waiting.
      if (reply.delaySeconds > 0 && !WaitForHangUp(_socket, reply.delaySeconds)) return;
      if (reply.stallAfterBytes) return Stall(reply);
      if (reply.extraBytes > 0) return Flood(reply);
      response.status = reply.status;
      for (const auto& [name, value] : reply.headers) response.set_header(name, value);
      response.body = base::AsText(reply.body);
    };
  }

  /// Sends the headers and the first bytes itself, since the library streams a body only while it listens, waits for
  /// the client to give up, and then cuts the connection, so that the library's own reply goes nowhere.
  void Stall(const Reply& reply) const {
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " \r\n";
    for (const auto& [name, value] : reply.headers) {
      if (!base::EqualsIgnoreCase(name, "Content-Length")) head += name + ": " + value + "\r\n";
    }
    head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
    head += base::AsText(base::ByteView(reply.body).first(*reply.stallAfterBytes));
    if (send(_socket, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size())) {
      WaitForHangUp(_socket, kStalledReplySeconds);
    }
    shutdown(_socket, SHUT_RDWR);
  }

  /// Sends the headers, the body and then filler itself, in pieces, until the filler is sent or the client gives up,
  /// and then cuts the connection, so that the library's own reply goes nowhere.
  void Flood(const Reply& reply) const {
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " \r\n";
    for (const auto& [name, value] : reply.headers) {
      if (!base::EqualsIgnoreCase(name, "Content-Length")) head += name + ": " + value + "\r\n";
    }
    const std::uint64_t length = reply.body.size() + reply.extraBytes;
    head += reply.declaresLength ? "Content-Length: " + std::to_string(length) : "Transfer-Encoding: chunked";
    head += "\r\n\r\n";
    const auto send = [this, &reply](std::string_view bytes) {
      const std::string piece =
          reply.declaresLength ? std::string(bytes) : ChunkSize(bytes.size()) + std::string(bytes) + "\r\n";
      return bytes.empty() ||
             ::send(_socket, piece.data(), piece.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(piece.size());
    };
    bool isThere = ::send(_socket, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size()) &&
                   send(base::AsText(reply.body));
    static const std::string kFiller(64 << 10, 'x');
    for (std::uint64_t left = reply.extraBytes; isThere && left > 0;) {
      const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(left, kFiller.size()));
      isThere = send(std::string_view(kFiller).substr(0, piece));
      if (reply.extraBytes != Reply::kEndless) left -= piece;
    }
    if (isThere && !reply.declaresLength) ::send(_socket, "0\r\n\r\n", 5, MSG_NOSIGNAL);
    shutdown(_socket, SHUT_RDWR);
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
