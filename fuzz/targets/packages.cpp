// Every reader of packages, and unpacking.

#include "base/fields.h"
#include "base/json.h"
#include "fuzz/support/content.h"
#include "storage/zvr/optimized_single_resource_zvr_package_parser.h"
#include "storage/zvr/single_resource_zvr_package_parser.h"
#include "storage/zvr/zvr_package_parser.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/base/temp_folder.h"

namespace tessaly::fuzz {
namespace {

using namespace storage;

// The names under which MakeSeeds stores its resources, by index, and ReadAll asks for them. The
// first two must also match the keys in the manifest's resources.
constexpr const char* kNames[] = {"first", "second", ZvrContentData::kResourceName};

template <class Parser>
void ReadAll(base::ByteView input) {
  Parser parser;
  if (!parser.Initialize(base::Bytes(input.begin(), input.end()))) return;
  for (const char* name : kNames) parser.ResourceBytes(name);
  // Only some parsers have CategoryCount; for the others the call is left out at compile time.
  if constexpr (requires { parser.CategoryCount("folder"); }) parser.CategoryCount("folder");
}

void Unpack(base::ByteView input) {
  // One folder serves all inputs of the run, so each call has to leave it empty for the next.
  static const test::TempFolder outer;
  ZVRPackageParser parser;
  if (!parser.Initialize(base::Bytes(input.begin(), input.end()))) return;
  // Unpacking may throw after some files are written, so the removal below runs in either case.
  Accepts<base::Error>([&] { parser.UnpackByContentFile(outer / "inner"); });
  base::RemoveFolder(outer / "inner");
  // With "inner" gone, whatever remains was written beside it: an entry that resolves to "../x"
  // would be found here.
  Check(std::filesystem::is_empty(outer.Path()), "nothing is unpacked outside the folder");
}

}  // namespace

Seeds MakeSeeds() {
  const ZvrContentData manifest{.package_name = "sample",
                                .categories = {{"folder", 1}},
                                .resources = {{"first", "/first.json"}, {"second", "/folder/second.json"}}};
  // Needs at least one file; if there is just one, both resources get the same bytes.
  const Seeds files = ShippedAssets(engine::AssetKind::Data, "", 200);
  const std::vector<ZvrResource> resources = {{kNames[0], files.front()},
                                              {kNames[1], files.back()},
                                              {kNames[2], base::ToBytes(base::ToJson(base::ToValue(manifest)))}};
  // The two seeds differ only in the flag, so both ways of writing are covered with equal content.
  return {WriteZvrPackage(resources, false, manifest.categories),
          WriteZvrPackage(resources, true, manifest.categories)};
}

void Fuzz(base::ByteView input) {
  ReadAll<ZVRPackageParser>(input);
  ReadAll<CategorizedQuickZvrPackageParser>(input);
  ReadAll<CategoriesOnlyZvrPackageParser>(input);
  // Has to be a name that the seeds contain, or the two single-resource readers would seldom get
  // as far as a resource's bytes.
  SingleResourceZvrPackageParser().Initialize(input, "second");
  base::Bytes bytes;
  ZvrFailMessage failure;
  OptimizedSingleResourceZvrPackageParser::TryGetBytes(input, "second", bytes, failure);
  Unpack(input);
}

}  // namespace tessaly::fuzz
