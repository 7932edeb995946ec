/*
 * Strips the slashes at the joint and puts one back: "a//" and "/b" give "a/b", and an empty
 * relative part gives "a/".
 */
#include "net/packages/url_join.h"

namespace tessaly::net {

std::string JoinUrl(std::string_view base, std::string_view relative) {
  while (base.ends_with('/')) base.remove_suffix(1);
  while (relative.starts_with('/')) relative.remove_prefix(1);
  std::string url;
  url.reserve(base.size() + 1 + relative.size());
  url.append(base).append("/").append(relative);
  return url;
}

}  // namespace tessaly::net
