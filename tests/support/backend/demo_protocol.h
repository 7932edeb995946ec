#pragma once

#include "backend/backend.h"

// A small timed protocol, built the way the features' protocols are, for the tests of what they share:
//
//   GET /demo/edition   {"id","start","end","updated_at","title","packages":[{"url","size","etag","updated_at"}]}
//                       with "etag", or 304 for a matching "If-None-Match"
//   GET /demo/cdn/a/*   the packages of the folder "demo/packages", and the same under /demo/cdn/b/
//
// Editions are 3 days long from 1 January 2024. Its failure switches are those of the folder "demo", where its own
// failure "no_edition" answers an empty list.

namespace tessaly::test {

inline constexpr std::string_view kDemoEditionRoute = "/demo/edition";

void AddDemoProtocol(backend::Backend& backend);

}  // namespace tessaly::test
