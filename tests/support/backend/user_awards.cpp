/*
 * Asks the awards service directly through the test backend, past the application's network and
 * manager, and packs and unpacks the wire models on the way.
 */
#include "support/backend/user_awards.h"

#include "backend/containers.h"

namespace tessaly::test {

using namespace awards;

std::vector<UserClaimedAwardModel> PostAwards(TestBackend& backend, const std::string& zuid,
                                              std::vector<UserClaimedAwardModel> claims) {
  const base::Bytes body = backend::WriteContainer(UserClaimedAwardsModel{std::move(claims)});
  // The user is named by this header and not in the body, so a test can act for any user by
  // passing another id.
  const backend::Reply reply = backend.Post(kUserAwardsRoute, body, {{"x-zor-zuid", zuid}});
  return backend::ReadContainer<UserClaimedAwardsModel>(reply.body).awards;
}

std::vector<std::uint32_t> AwardsHeldBy(TestBackend& backend, const std::string& zuid) {
  const backend::Reply reply = backend.Get(kUserAwardsRoute, {{"x-zor-zuid", zuid}});
  const auto held = backend::ReadContainer<UserAwardsResponseModel>(reply.body);
  // The ids are neither sorted nor freed of duplicates, so a test can check both.
  std::vector<std::uint32_t> ids;
  for (const UserAwardsResponseAwardModel& award : held.awards) ids.push_back(award.id);
  return ids;
}

}  // namespace tessaly::test
