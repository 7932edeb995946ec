/*
 * Puts packages written in memory through the parsers, whole at first and then patched, cut or
 * garbled. SmallPackage makes the usual input, and Patched overwrites chosen bytes of its header
 * or tables. ReadWithEveryReader puts one question to the readers together so that their answers
 * can be compared, while FailureOf asks the optimized parser alone for its message. The last test
 * unpacks into a temporary folder.
 */
#include <gmock/gmock.h>

#include <random>

#include "read_with_every_reader.h"
#include "storage/zvr/optimized_single_resource_zvr_package_parser.h"
#include "storage/zvr/single_resource_zvr_package_parser.h"
#include "storage/zvr/zvr_package_parser.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/engine/engine_test.h"

namespace tessaly::storage {
namespace {

using base::Bytes;
using base::ToBytes;
using testing::Each;
using testing::HasSubstr;
using Optimized = OptimizedSingleResourceZvrPackageParser;

using PackageReaders = test::EngineTest;

// Holds only for a package with one category, as SmallPackage makes. An entry takes 12 bytes: the
// name's hash at 0, the resource's offset at 4 and its length at 8. The patches below count on
// this layout.
constexpr std::size_t kFirstEntry = ZVRFileHeader::kSize + ZVRCategoryHeader::kSize;
constexpr std::string_view kLastText = "the text of the last resource";

Bytes SmallPackage(bool compress) {
  return WriteZvrPackage({{"first", ToBytes("one")}, {"last", ToBytes(kLastText)}}, compress, {{"", 2}});
}

Bytes Patched(Bytes bytes, std::size_t offset, const Bytes& patch) {
  std::ranges::copy(patch, bytes.begin() + offset);
  return bytes;
}

template <class Source>
std::string FailureOf(const Source& package, ZvrKey key = "first") {
  // Filled beforehand, so that finding it empty shows that a failed read clears what the caller
  // passed in.
  Bytes bytes{1};
  ZvrFailMessage message;
  EXPECT_FALSE(Optimized::TryGetBytes(package, key, bytes, message));
  EXPECT_TRUE(bytes.empty());
  return message.GetAsStringMessage();
}

TEST(HashValue, RunsOverUncutUtf16Units) {
  EXPECT_EQ(HashValue::Hash(""), 0xBD49D10D);
  EXPECT_EQ(HashValue::Hash("abc"), 0x251E4793);
  EXPECT_EQ(HashValue::Hash("abcdefghijklmnop"), 0xFA1ECF51);
  // Three UTF-16 units but six bytes in UTF-8, which tells a hash over units from one over bytes.
  EXPECT_EQ(HashValue::Hash("жук"), 0x721454A8);
}

TEST_F(PackageReaders, ReadTablesOfManyBatchesAndResourcesOfManyChunks) {
  std::mt19937 random(1);
  // Random bytes do not shrink under gzip, so the resource stays about 100,000 bytes long in the
  // compressed package too.
  Bytes noise(100'000);
  std::ranges::generate(noise, random);
  std::vector<ZvrResource> resources;
  for (int i = 0; i < 400; ++i) resources.push_back({std::to_string(i), {}});
  resources.push_back({"noise", noise});
  for (const bool compress : {false, true}) {
    const Bytes package = WriteZvrPackage(resources, compress);
    EXPECT_THAT(ReadWithEveryReader(package, "noise"), Each(noise));
    EXPECT_THAT(ReadWithEveryReader(package, "Noise"), Each(std::nullopt));
  }
}

TEST_F(PackageReaders, KeepTheirOddities) {
  const Bytes package = SmallPackage(false);
  // Gives the second entry the hash of the first. The earlier entry must win: the answer is "one",
  // not the longer text.
  const Bytes twins = Patched(package, kFirstEntry + 12, {&package[kFirstEntry], &package[kFirstEntry + 4]});
  EXPECT_THAT(ReadWithEveryReader(twins, "first"), Each(ToBytes("one")));
  EXPECT_THAT(ReadWithEveryReader(Patched(package, 4, {3}), "first"), Each(ToBytes("one")));

  SingleResourceZvrPackageParser single;
  // Success does not mean that the resource was found: an absent name passes, while the empty
  // resource below is refused.
  EXPECT_TRUE(single.Initialize(package, "absent"));
  EXPECT_FALSE(single.Initialize(WriteZvrPackage({{"empty", {}}}, true), "empty"));

  // Lowers the resource count from 2 to 0 by its lowest byte.
  const Bytes withoutResources = Patched(package, 9, {0});
  EXPECT_TRUE(ZVRPackageParser().Initialize(withoutResources));
  EXPECT_FALSE(QuickZvrPackageParser().Initialize(withoutResources));

  CategoriesOnlyZvrPackageParser categories;
  ASSERT_TRUE(categories.Initialize(package));
  EXPECT_EQ(categories.CategoryCount(""), 2);
  EXPECT_EQ(categories.CategoryCount("absent"), -1);
  EXPECT_FALSE(categories.ContainsHash("first"));

  ZVRPackageParser full;
  ASSERT_TRUE(full.Initialize(package));
  full.Dispose();
  EXPECT_THROW(full.ResourceBytes("first"), base::InvalidOperationError);
}

TEST_F(PackageReaders, TheOptimizedOneSaysWhatIsWrong) {
  const Bytes package = SmallPackage(false);
  const Bytes huge{255, 255, 255, 255};
  // The header is little-endian and 13 bytes long: definition at 0, version at 2, compression at
  // 4, category count at 5, resource count at 9. With a huge length, an uncompressed read runs on
  // to the end of the package, 3 + 29 = 32 bytes, while a compressed one stops after the 3 bytes
  // of its own gzip member.
  const std::pair<Bytes, const char*> cases[] = {
      {{}, "PackageBytesAreNull"},
      {Bytes(12), "provided stream is too small to contain a valid header"},
      {Bytes(13), "header.resource_definition. has: 0, valid: 2020"},
      {Patched(package, 2, {1, 0}), "header.format_version. has: 1, valid: 1000"},
      {Patched(package, 5, huge), "too small to contain declared categories count"},
      {Patched(package, 9, huge), "too small to contain declared resources count"},
      {Patched(package, kFirstEntry + 4, huge), "too small to contain declared resource"},
      {Patched(package, kFirstEntry + 8, huge), "required for resource. read: 32, req: 4294967295"},
      {Patched(SmallPackage(true), kFirstEntry + 8, huge), "required for resource. read: 3, req: 4294967295"},
      {Patched(package, 4, {2}), "Damaged gzip data"},
      {WriteZvrPackage({}, false), "ResourceNotFound"},
  };
  for (const auto& [bytes, message] : cases) EXPECT_THAT(FailureOf(bytes), HasSubstr(message));
  EXPECT_EQ(FailureOf(package, ""), "InvalidResourceName");
  EXPECT_EQ(FailureOf(base::Path()), "InvalidPackageName");
  EXPECT_EQ(FailureOf(base::Path("/no/such.zvr")), "PackageNotFound");
  EXPECT_EQ(FailureOf(static_cast<PackageStream*>(nullptr)), "PackageStreamIsNull");
}

TEST_F(PackageReaders, TheOptimizedOneReadsAnEmbeddedPackage) {
  Bytes outer = SmallPackage(true);
  outer.insert(outer.begin(), 7, 0);
  MemoryPackageStream stream(outer);
  // The package starts where the stream stands, not at 0. Asking for the second resource shows
  // that stored offsets are counted from there.
  stream.Seek(7);
  std::string text;
  ZvrFailMessage message;
  EXPECT_TRUE(Optimized::TryGetString(&stream, "last", text, message));
  EXPECT_EQ(text, kLastText);
  EXPECT_EQ(message.GetAsStringMessage(), "");
}

TEST_F(PackageReaders, SurviveCutAndRandomPackages) {
  ExpectError("ends inside a table");
  std::mt19937 random(1);
  for (const bool compress : {false, true}) {
    const Bytes whole = SmallPackage(compress);
    // A member's trailer, and the code that ends its last block, come after all of its content.
    for (std::size_t size = 0; size < whole.size() - (compress ? 10 : 0); ++size) {
      // This resource is stored at the end, so even the shortest cut damages it. The 10 bytes
      // spared under compression are the 8 of the gzip trailer and the end of the deflate data.
      EXPECT_THAT(ReadWithEveryReader({whole.begin(), whole.begin() + size}, "last"), Each(std::nullopt));
    }
    for (int round = 0; round < 200; ++round) {
      Bytes garbled = whole;
      // Overwrites one to four bytes. The answers are not compared, since a change may leave the
      // resource readable; the readers only have to return.
      for (int i = 0; i <= round % 4; ++i) garbled[random() % garbled.size()] = random();
      ReadWithEveryReader(garbled, "last");
    }
  }
}

TEST_F(PackageReaders, UnpackingStaysInsideItsDirectory) {
  const test::TempFolder folder;
  ZVRPackageParser parser;
  // A manifest is also found under another name.
  const Bytes manifest = ToBytes(R"({"resources":[{"name":"x","path":"/in/x"},{"name":"x","path":"/../x"}]})");
  ASSERT_TRUE(parser.Initialize(WriteZvrPackage({{"x", {1}}, {"index", manifest}}, true)));
  // The second path climbs out of the folder and is refused, but the entry before it is already
  // written and stays.
  EXPECT_THROW(parser.UnpackByContentFile(folder / "out"), base::IoError);
  EXPECT_THAT(base::ListFiles(folder.Path(), base::Depth::Recursive), testing::ElementsAre(folder / "out/in/x"));

  ASSERT_TRUE(parser.Initialize(SmallPackage(true)));
  EXPECT_FALSE(parser.UnpackByContentFile(folder / "out"));
  parser.UnpackByHashes(folder / "hashes");
  EXPECT_EQ(base::ReadTextFile(folder / "hashes" / std::to_string(HashValue::Hash("last"))), kLastText);
}

}  // namespace
}  // namespace tessaly::storage
