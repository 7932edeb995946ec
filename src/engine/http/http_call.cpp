/*
 * Gives the verb for each method by looking it up in a table.
 */
#include "engine/http/http_call.h"

namespace tessaly::engine {

std::string_view HttpMethodName(HttpMethod method) {
  // In the order of `HttpMethod`, whose value is the index: `Put` is 3.
  constexpr std::string_view kNames[] = {"GET", "HEAD", "POST", "PUT", "DELETE"};
  return kNames[static_cast<int>(method)];
}

}  // namespace tessaly::engine
