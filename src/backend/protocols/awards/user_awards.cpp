// The user-awards service; awards/net/wire_models.h has the protocol. A user's awards are one file in the folder
// "user-awards", named by a digest of the user's id: a `UserClaimedAwardsModel` that is only ever appended to.

#include <algorithm>

#include "awards/net/wire_models.h"
#include "backend/backend.h"
#include "backend/containers.h"
#include "backend/protocols/awards/catalog.h"
#include "base/files.h"
#include "base/numbers.h"
#include "storage/crypto/hash_utils.h"

namespace tessaly::backend {
namespace {

using namespace awards;

base::Path FileOfUser(const Site& site, const Request& request) {
  const std::string zuid = request.headers.Find("x-zor-zuid").value_or("");
  if (zuid.empty()) throw base::FormatError("The header x-zor-zuid is missing");
  return site.dataFolder / "user-awards" /
         storage::HashUtils::GetHashUtf8Encoding(zuid, storage::HashAlgorithmType::SHA256);
}

UserClaimedAwardsModel ReadHeldAwards(const base::Path& file) {
  if (!base::FileExists(file)) return {};
  try {
    return ReadContainer<UserClaimedAwardsModel>(base::ReadFile(file));
  } catch (const base::FormatError&) {
    throw base::IoError(file.string() + " is damaged");
  }
}

Reply StoreClaims(const Site& site, const Request& request) {
  const base::Path file = FileOfUser(site, request);
  const auto claims = ReadContainer<UserClaimedAwardsModel>(request.body);
  UserClaimedAwardsModel held = ReadHeldAwards(file);
  const std::size_t countBefore = held.awards.size();

  UserClaimedAwardsModel confirmed;
  for (const UserClaimedAwardModel& claim : claims.awards) {
    if (!FindCatalogAward(claim.id)) continue;
    const auto found = std::ranges::find(held.awards, claim.id, &UserClaimedAwardModel::id);
    confirmed.awards.push_back(found == held.awards.end() ? held.awards.emplace_back(claim) : *found);
  }
  if (held.awards.size() > countBefore) base::ReplaceFile(file, WriteContainer(held));
  return BytesReply(WriteContainer(confirmed));
}

Reply ListAwards(const Site& site, const Request& request) {
  const std::vector<UserClaimedAwardModel> held = ReadHeldAwards(FileOfUser(site, request)).awards;
  // The "timestamp" is the number of awards held. Their own times come from local clocks, and cannot be compared.
  const auto from = base::ParseUInt64(request.headers.Find("x-zor-from").value_or(""));
  if (from == held.size()) return StatusReply(304);

  UserAwardsResponseModel answer{.timestamp = std::ssize(held)};
  for (std::size_t i = from && *from < held.size() ? *from : 0; i < held.size(); ++i) {
    if (const CatalogAward* award = FindCatalogAward(held[i].id)) {
      answer.awards.push_back({award->id, base::EnumName(award->type), held[i].obtained_at});
    }
  }
  return BytesReply(WriteContainer(answer));
}

}  // namespace

void AddUserAwards(Backend& backend) {
  backend.Post("/awards/api/v1/awards", StoreClaims);
  backend.Get("/awards/api/v1/awards", ListAwards);
}

}  // namespace tessaly::backend
