/*
 * Both helpers search linearly, so Distinct takes quadratic time; {"b", "a", "b"} becomes {"b",
 * "a"}.
 */
#include "net/asset_server/resource_types.h"

#include <algorithm>

namespace tessaly::net {

bool Contains(const ResourceIds& ids, const std::string& id) {
  return std::ranges::find(ids, id) != ids.end();
}

ResourceIds Distinct(const ResourceIds& ids) {
  ResourceIds distinct;
  for (const std::string& id : ids) {
    if (!Contains(distinct, id)) distinct.push_back(id);
  }
  return distinct;
}

}  // namespace tessaly::net
