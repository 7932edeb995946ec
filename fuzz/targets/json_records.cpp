// JSON texts, the records that are read from them, and the binary form of the same values.

#include "base/date_time.h"
#include "base/json.h"
#include "core/json/json_provider.h"
#include "fuzz/support/content.h"
#include "net/asset_server/cache_files.h"
#include "net/asset_server/protocol.h"
#include "storage/providers/binary_value.h"
#include "storage/zvr/zvr_content.h"

namespace tessaly::fuzz {
namespace {

using namespace net::zgas;

template <class Record>
std::optional<Record> Read(base::ByteView input) {
  std::optional<Record> record;
  Accepts([&] { record = core::DotNetJsonProvider().FromJson<Record>(base::AsText(input)); });
  return record;
}

template <class Record>
base::Bytes Write(const Record& record) {
  return base::ToBytes(core::DotNetJsonProvider().ToJson(record));
}

}  // namespace

Seeds MakeSeeds() {
  Seeds seeds = ShippedAssets(engine::AssetKind::Data, "", 1000);
  seeds.push_back(storage::EncodeValue(base::ParseJson(base::AsText(seeds.front()))));
  seeds.push_back(Write(CachedResourceMeta{"9f2c", 604800, "06/15/2026 12:00:00"}));
  seeds.push_back(Write(CoordResponseModel{.success = true, .content = {{{{"http://cdn"}}}}}));
  seeds.push_back(Write(std::vector{ResourceResponseModel{"font", "9f2c", "font", 60}}));
  seeds.push_back(Write(storage::ZvrContentData{"name", true, {{"a", 1}}, {{"b", "/a/b"}}}));
  return seeds;
}

void Fuzz(base::ByteView input) {
  Accepts([&] { base::ToJson(storage::DecodeValue(input)); });

  const auto value = base::TryParseJson(base::AsText(input));
  if (!value) return;
  Check(base::TryParseJson(base::ToJson(*value)).has_value(), "what was read can be written and read again");
  Check(storage::DecodeValue(storage::EncodeValue(*value)) == *value, "the binary form loses nothing");

  if (const auto meta = Read<CachedResourceMeta>(input)) meta->IsExpired(base::DateTime(2026, 6, 15));
  Read<CoordResponseModel>(input);
  Read<std::vector<ResourceResponseModel>>(input);
  Read<storage::ZvrContentData>(input);
}

}  // namespace tessaly::fuzz
