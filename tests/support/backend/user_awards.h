#pragma once

#include "awards/net/wire_models.h"
#include "support/backend/test_backend.h"

// The backend's user-awards service, as another of the user's devices sees it.

namespace tessaly::test {

inline constexpr std::string_view kUserAwardsRoute = "/awards/api/v1/awards";

/// Answers the awards that the service confirms.
std::vector<awards::UserClaimedAwardModel> PostAwards(TestBackend& backend, const std::string& zuid,
                                                      std::vector<awards::UserClaimedAwardModel> claims);

/// In the order stored.
std::vector<std::uint32_t> AwardsHeldBy(TestBackend& backend, const std::string& zuid);

}  // namespace tessaly::test
