/*
 * Gives a protocol two addresses for the same files and routes both to one handler, and answers
 * with a served file or a 404.
 */
#include "backend/cdn_bases.h"

#include "backend/failure_switches.h"
#include "backend/site.h"

namespace tessaly::backend {

std::vector<std::string> CdnBases::Addresses(const Site& site) const {
  return {site.address + _root + "/a/", site.address + _root + "/b/"};
}

void CdnBases::Route(Backend& backend, const FailureSwitches& switches, const Backend::Handler& handler) const {
  // A switch's route is matched against the request's path, so it can hit either base.
  backend.Get(_root + "/a/*", switches.Guard(handler));
  backend.Get(_root + "/b/*", switches.Guard(handler));
}

Reply ServedFileReply(const Site& site, std::string_view folder, std::string_view name) {
  auto bytes = site.ReadServedFile(folder, name);
  return bytes ? BytesReply(std::move(*bytes)) : StatusReply(404);
}

}  // namespace tessaly::backend
