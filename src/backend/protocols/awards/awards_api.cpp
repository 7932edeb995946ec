// The awards API and its one CDN; awards/net/wire_models.h has the protocol.

#include <algorithm>

#include "awards/net/wire_models.h"
#include "backend/backend.h"
#include "backend/containers.h"
#include "backend/protocols/awards/catalog.h"
#include "base/format.h"
#include "base/numbers.h"
#include "storage/crypto/crc.h"

namespace tessaly::backend {
namespace {

using namespace awards;

// The picture "cup_01" with the resource "thumbnail" is the served file "cup_01_thumbnail".
std::optional<base::Bytes> ReadBundle(const Site& site, std::string_view picture, std::string_view resource) {
  return site.ReadServedFile("awards", base::Format("{0}_{1}", picture, resource));
}

/// An entry with `res` and `crc`. Clients never check a cached picture again, so the path changes with the files.
AwardsCatalogResponseAwardModel DescribePicture(const Site& site, const std::string& picture) {
  AwardsCatalogResponseAwardModel entry{.res = picture + "-", .version = 1};
  for (const std::string_view resource : kResourceTypes) {
    // A bundle that can't be read counts as empty bytes, so the entry still has one checksum for
    // each resource type, in the order of `kResourceTypes`.
    const base::Bytes bundle = ReadBundle(site, picture, resource).value_or(base::Bytes());
    entry.crc.push_back(storage::CrcCalculator::GetCrc(bundle));
    // Padding to eight digits keeps the path's form fixed: checksums 0x1a2b and 0xff turn
    // "cup_01-" into "cup_01-00001a2b000000ff".
    entry.res += base::Format("{0:x8}", entry.crc.back());
  }
  return entry;
}

// Only event awards get a title and only monthly cups get a month and year; tournament awards
// carry just the common fields.
AwardsCatalogAwardMetaModel DescribeAward(const CatalogAward& award, std::string_view language) {
  AwardsCatalogAwardMetaModel meta{award.id, award.setId, award.weight, base::EnumName(award.type)};
  if (award.type == AwardBackendType::liveops) {
    meta.localization[std::string(kAwardHeaderLocalizeKey)] = award.title.In(language);
  } else if (award.type == AwardBackendType::dc) {
    // The id 202405 gives the month "5", without a leading zero, and the year "2024".
    meta.uiParams[std::string(kDcMonth)] = std::to_string(award.id % 100);
    meta.uiParams[std::string(kDcYear)] = std::to_string(award.id / 100);
  }
  return meta;
}

Reply ServeCatalog(const Site& site, const Request& request) {
  // Every A/B group gets the same catalog, but an unreadable request is still refused.
  ReadContainer<AwardsCatalogRequestModel>(request.body);
  const std::string language = request.headers.Find("accept-language").value_or("");

  AwardsCatalogResponseModel catalog{.cdn = {site.address + "/awards-catalog/cdn/"}};
  std::map<std::string, AwardsCatalogResponseAwardModel> pictures;
  for (const CatalogAward& award : AwardsCatalog()) {
    // The cups of all years share twelve pictures, so each picture's bundles are read and summed
    // once per request, not once per award.
    if (!pictures.contains(award.picture)) pictures[award.picture] = DescribePicture(site, award.picture);
    // Each award needs its own copy, since `meta` differs between awards that share a picture.
    auto entry = std::make_shared<AwardsCatalogResponseAwardModel>(pictures[award.picture]);
    entry->meta = std::make_shared<AwardsCatalogAwardMetaModel>(DescribeAward(award, language));
    catalog.content.push_back(std::move(entry));
  }

  base::Bytes body = WriteContainer(catalog);
  // The etag covers the written catalog, so it changes with the pictures' checksums and with the
  // titles' language. It must be taken before `body` is moved into the reply.
  const std::string etag = site.ETagOf(body);
  Reply reply = request.headers.Find("If-None-Match") == etag ? StatusReply(304) : BytesReply(std::move(body));
  // Set on the 304 as well as on the full reply.
  reply.headers.Set("x-zor-etag", etag);
  return reply;
}

Reply ServePicture(const Site& site, const Request& request) {
  // `rest` looks like "cup_01-00001a2b000000ff/thumbnail", and the name ends at the first dash, so
  // no picture in the catalog may have a dash in its name.
  const std::string picture = request.rest.substr(0, request.rest.find('-'));
  // `rest` is decoded text from the client; only a name that the catalog knows goes on to become
  // part of a file name.
  if (std::ranges::count(AwardsCatalog(), picture, &CatalogAward::picture) == 0) return StatusReply(404);
  // Computed anew from the present files, so a path from an earlier catalog ends in a 404 once
  // either bundle has changed.
  const std::string res = DescribePicture(site, picture).res;
  for (const std::string_view resource : kResourceTypes) {
    if (request.rest != base::Format("{0}/{1}", res, resource)) continue;
    if (auto bundle = ReadBundle(site, picture, resource)) return BytesReply(std::move(*bundle));
  }
  return StatusReply(404);
}

/// The cup 20YYMM for the legacy id MMYY.
const CatalogAward* FindLegacyCup(const std::string& legacyId) {
  // Exactly four digits make the number below six digits long, so `ParseUInt` has a value to
  // dereference.
  if (legacyId.size() != 4 || legacyId.find_first_not_of("0123456789") != std::string::npos) return nullptr;
  // "0524" becomes "20" + "24" + "05", the id 202405. "1324" becomes 202413, which no cup has, so
  // the result is null.
  return FindCatalogAward(*base::ParseUInt("20" + legacyId.substr(2) + legacyId.substr(0, 2)));
}

Reply MapLegacyIds(const Site&, const Request& request) {
  const auto asked = ReadContainer<AwardsMigrationRequestModel>(request.body);
  AwardsMigrationResponseModel answer;
  for (const std::string& legacyId : asked.legacy_awards_ids) {
    // An id without a cup is left out, so the answer can be shorter than the question; each pair
    // repeats the legacy id to tell which one it answers.
    if (const CatalogAward* cup = FindLegacyCup(legacyId)) answer.awards.push_back({cup->id, legacyId});
  }
  return BytesReply(WriteContainer(answer));
}

}  // namespace

// The last route has to agree with the CDN address that `ServeCatalog` hands out, and its star
// supplies the `rest` that `ServePicture` takes apart.
void AddAwardsApi(Backend& backend) {
  backend.Post("/awards-catalog/api/v1/awards", ServeCatalog);
  backend.Post("/awards-catalog/api/v1/migrate", MapLegacyIds);
  backend.Get("/awards-catalog/cdn/*", ServePicture);
}

}  // namespace tessaly::backend
