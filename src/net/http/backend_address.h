#pragma once

#include <string>
#include <string_view>

/// Where the servers are. The address is known only at launch, so settings write "{backend}" in its place, as in
/// "{backend}/assets/api/v2/". Main thread only.
namespace tessaly::net::BackendAddress {

/// Such as "http://127.0.0.1:4000"; slashes at the end are dropped.
void Set(std::string_view address);
/// Until one is set, a loopback address at which nothing answers.
const std::string& Get();
/// `link` with the address in place of "{backend}".
std::string Resolve(std::string_view link);

}  // namespace tessaly::net::BackendAddress
