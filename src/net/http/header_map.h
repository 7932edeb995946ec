#pragma once

#include <string>

#include "base/ordered_map.h"
#include "engine/http/http_headers.h"

namespace tessaly::net {

/// Header values by name, in order. Names are compared exactly, case included.
using HeaderMap = base::OrderedMap<std::string, std::string>;

HeaderMap ToHeaderMap(const engine::HttpHeaders& headers);

struct HeadersHelper {
  /// One line a header, for debugging; "null" without a map.
  static std::string HeadersToString(const HeaderMap* headers);
};

}  // namespace tessaly::net
