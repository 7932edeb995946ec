#pragma once

namespace tessaly::net {

/// The two headers by which the clients ask a server to keep their connection open.
inline constexpr const char* kRequestHeaderConnection = "connection";
inline constexpr const char* kRequestHeaderConnectionValue = "keep-alive";
inline constexpr const char* kRequestHeaderKeepAlive = "keep-alive";
inline constexpr const char* kRequestHeaderKeepAliveValue = "timeout=600, max=1000";

}  // namespace tessaly::net
