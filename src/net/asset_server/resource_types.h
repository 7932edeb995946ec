#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "net/http/web_request.h"

namespace tessaly::net {

using ResourceIds = std::vector<std::string>;
/// By resource id. No entry is null.
using ResourceBytes = base::OrderedMap<std::string, SharedBytes>;
using ResourcePaths = base::OrderedMap<std::string, std::filesystem::path>;

using ResourceIdsCallback = std::function<void(const ResourceIds&)>;
using ResourceBytesCallback = std::function<void(const ResourceBytes&)>;
using ResourcePathsCallback = std::function<void(const ResourcePaths&)>;

bool Contains(const ResourceIds& ids, const std::string& id);
/// Each id once, in the order first seen.
ResourceIds Distinct(const ResourceIds& ids);

}  // namespace tessaly::net
