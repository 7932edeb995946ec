/*
 * Takes a request as a client sends it and returns the reply of the first route that fits. Answer
 * unpacks the body and turns exceptions into status codes; Dispatch finds the handler and runs it.
 */
#include "backend/backend.h"

#include "backend/protocols/protocols.h"
#include "base/strings.h"
#include "engine/scene/log.h"
#include "storage/crypto/gzip_utils.h"

namespace tessaly::backend {

Backend::Backend(Site site) : _site(std::move(site)) {
  AddProtocols(*this);
}

void Backend::On(engine::HttpMethod method, std::string route, Handler handler) {
  const std::lock_guard lock(_mutex);
  // Order counts: an earlier pattern with "*" hides later routes below it that have the same
  // method.
  _routes.push_back({method, std::move(route), std::move(handler)});
}

Reply Backend::Answer(engine::HttpMethod method, std::string_view target, engine::HttpHeaders headers,
                      base::Bytes body) {
  // The clients send a request that got a 500 five more times, so whatever is their own fault must be a 400.
  try {
    Request request = Request::For(method, target);
    const bool isGzip = base::EqualsIgnoreCase(headers.Find("Content-Encoding").value_or(""), "gzip");
    // A body that does not unpack goes on as an empty one.
    request.body = isGzip ? storage::GZipUtils::DecompressFile(body).value_or(base::Bytes()) : std::move(body);
    request.headers = std::move(headers);
    return Dispatch(std::move(request));
  } catch (const base::FormatError&) {
    return StatusReply(400);
  } catch (const base::ArgumentError&) {
    return StatusReply(400);
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    return StatusReply(500);
  }
}

Reply Backend::Dispatch(Request request) {
  // Held while the handler runs, so a handler must not call On or Answer of this backend: the
  // mutex is not recursive.
  const std::lock_guard lock(_mutex);
  for (const Route& route : _routes) {
    if (route.method != request.method || !RouteMatches(route.pattern, request.path)) continue;
    request.rest = request.path.substr(base::TrimEnd(route.pattern, "*").size());
    return route.handler(_site, request);
  }
  return StatusReply(404);
}

}  // namespace tessaly::backend
