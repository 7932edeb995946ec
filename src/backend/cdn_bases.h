#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/backend.h"

namespace tessaly::backend {

class FailureSwitches;
struct Site;

/// The two bases of a protocol's CDN, "ROOT/a/" and "ROOT/b/", which serve the same files: a client that fails on
/// the first has the second to try, and a switch file can fail one of them alone.
class CdnBases {
 public:
  /// `root` is a path without a trailing slash, such as "/events/cdn".
  explicit CdnBases(std::string root) : _root(std::move(root)) {}

  /// Both bases as addresses of `site`, first "a", then "b", each ending in "/".
  std::vector<std::string> Addresses(const Site& site) const;
  /// Routes "ROOT/a/*" and "ROOT/b/*" to `handler`, with the failures of `switches`; `Request::rest` is then the file's
  /// name below the base.
  void Route(Backend& backend, const FailureSwitches& switches, const Backend::Handler& handler) const;

 private:
  std::string _root;
};

/// The file `name` of `folder` as `Site::ReadServedFile` finds it, or 404.
Reply ServedFileReply(const Site& site, std::string_view folder, std::string_view name);

}  // namespace tessaly::backend
