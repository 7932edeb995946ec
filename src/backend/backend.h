#pragma once

#include <mutex>
#include <vector>

#include "backend/message.h"
#include "backend/site.h"

namespace tessaly::backend {

/// The stand-in for the game's servers, without its sockets: every protocol of protocols/, by route. Any thread may
/// ask it. Handlers run one at a time, so a protocol needs no lock of its own.
class Backend {
 public:
  /// It throws `FormatError` or `ArgumentError` for a malformed request, which gives a 400.
  using Handler = std::function<Reply(const Site& site, const Request& request)>;

  explicit Backend(Site site);

  const Site& GetSite() const { return _site; }

  /// `route` is a whole path, or the start of one followed by "*". The first that matches answers.
  void Get(std::string route, Handler handler) { On(engine::HttpMethod::Get, std::move(route), std::move(handler)); }
  void Post(std::string route, Handler handler) { On(engine::HttpMethod::Post, std::move(route), std::move(handler)); }
  void On(engine::HttpMethod method, std::string route, Handler handler);

  /// `target` is the path and query of the request line. An unknown route gives 404.
  Reply Answer(engine::HttpMethod method, std::string_view target, engine::HttpHeaders headers, base::Bytes body);

 private:
  struct Route {
    engine::HttpMethod method;
    std::string pattern;
    Handler handler;
  };

  Reply Dispatch(Request request);

  const Site _site;
  std::mutex _mutex;
  std::vector<Route> _routes;
};

}  // namespace tessaly::backend
