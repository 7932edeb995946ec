#pragma once

#include <string>
#include <string_view>

namespace tessaly::net {

/// A CDN base and a relative address with exactly one "/" between them, whatever slashes either brings. A relative
/// address that begins with "/" is still relative to the base: it never replaces it.
std::string JoinUrl(std::string_view base, std::string_view relative);

}  // namespace tessaly::net
