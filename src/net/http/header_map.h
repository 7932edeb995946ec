#pragma once

#include <string>

#include "base/ordered_map.h"

namespace tessaly::net {

/// Header values by name, in order. Names are compared exactly, case included.
using HeaderMap = base::OrderedMap<std::string, std::string>;

struct HeadersHelper {
  /// One line a header, for debugging; "null" without a map.
  static std::string HeadersToString(const HeaderMap* headers);
};

}  // namespace tessaly::net
