#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "net/http/web_request.h"

// What the asset server is asked, below its link, and what it answers:
//
//   GET coord      the base addresses of the CDNs, as a `CoordResponseModel`
//   POST content   takes an object of resource id to cached ETag ("" for none), and lists as `ResourceResponseModel`s
//                  those that must be downloaded; the others are current
//
// A resource itself is a GET of a CDN's base address, "/" and its `url`.

namespace tessaly::net {
class IRequestsHeadersProvider;
}

namespace tessaly::net::zgas {

inline constexpr const char* kCoordApi = "coord";
inline constexpr const char* kContentApi = "content";

struct CoordContentResponseModel {
  std::optional<std::vector<std::string>> cdn;

  void Describe(base::Fields& fields);
};

struct CoordResponseModel {
  std::optional<std::vector<std::string>> errors;
  bool success = false;
  std::optional<CoordContentResponseModel> content;

  void Describe(base::Fields& fields);
};

struct ResourceResponseModel {
  std::string resource_id;
  std::optional<std::string> etag;
  std::string url;
  /// In seconds.
  int expiration_time = 0;

  void Describe(base::Fields& fields);
};

HeaderMap CoordRequestHeaders(const IRequestsHeadersProvider& values);
HeaderMap ContentRequestHeaders(const IRequestsHeadersProvider& values);

/// Whether a failed request is worth sending again.
bool NeedRetryByCode(const WebRequestResponse& response);

}  // namespace tessaly::net::zgas
