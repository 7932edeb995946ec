/*
 * Writes real bundles and ZVR packages, damages copies of them in various ways, and checks that a
 * file opens only when it is whole and read in its own form. Each case goes through the same file
 * on disk, since `PackageOpens` takes a path. A log listener counts entries throughout, because a
 * refusal must be told by the answer alone.
 */
#include "net/packages/package_opens.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/assets/bundle_format.h"
#include "engine/scene/log.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/base/temp_folder.h"

namespace tessaly::test {
namespace {

using net::PackageForm;

// Drops bytes from the end of a copy. The count may not exceed the size, or the unsigned
// subtraction wraps round to a huge length. `Cut(zvr, zvr.size() - 33)` keeps the first 33 bytes.
base::Bytes Cut(base::Bytes bytes, std::size_t count) {
  bytes.resize(bytes.size() - count);
  return bytes;
}

/// The bytes with `count` of them changed from `from` on.
base::Bytes Changed(base::Bytes bytes, std::size_t from, std::size_t count) {
  // XOR with a value other than zero changes each byte it touches, whatever it held. The second
  // condition stops at the end when the range reaches past it.
  for (std::size_t index = from; index < from + count && index < bytes.size(); ++index) bytes[index] ^= 0x5A;
  return bytes;
}

/// A compressed package whose table points every resource at the bytes of the first.
base::Bytes AllAtTheFirst(base::Bytes zvr, std::uint32_t resources) {
  // Rows of 12 bytes start at byte 19, and bytes 4 to 7 of each are set to zero: 23 to 26 for the
  // first resource, 35 to 38 for the second. The index is unchecked, so the package must hold all
  // the rows.
  constexpr std::size_t kTable = 13 + 6;
  for (std::uint32_t resource = 0; resource < resources; ++resource) {
    for (std::size_t byte = 0; byte < 4; ++byte) zvr[kTable + resource * 12 + 4 + byte] = 0;
  }
  return zvr;
}

TEST(PackageOpens, OnlyAWholePackageOfItsFormOpens) {
  const engine::BundleEntry entry{"title", engine::AssetKind::Text, "a title"};
  const base::Bytes bundle = engine::WriteBundle({&entry, 1});
  const base::Bytes zvr = storage::WriteZvrPackage({{"levels/1", base::ToBytes("first level")}}, false);
  std::string picture(4000, '\0');
  // The values run through 251 different bytes before they repeat, so the page is not one flat
  // run.
  for (std::size_t index = 0; index < picture.size(); ++index) picture[index] = static_cast<char>(index * 31 % 251);
  const engine::BundleEntry pages[] = {{"title", engine::AssetKind::Text, "a title"},
                                       {".pages/4", engine::AssetKind::Texture, picture}};
  const base::Bytes pagedBundle = engine::WriteBundle(pages);
  std::string level(3000, 'a');
  // Gives a, h, o, v, c and so on, repeating after 26 letters, so the text is long but compresses
  // well.
  for (std::size_t index = 0; index < level.size(); ++index) level[index] = static_cast<char>('a' + index * 7 % 26);
  const base::Bytes compressed = storage::WriteZvrPackage(
      {{"levels/1", base::ToBytes(level)}, {"levels/2", base::ToBytes(level + "b")}, {"levels/3", base::ToBytes("c")}},
      true, {{"levels", 3}});
  // As long as the real package, so that it is not refused for its length alone.
  base::Bytes garbage(zvr.size());
  for (std::size_t index = 0; index < garbage.size(); ++index) garbage[index] = static_cast<std::uint8_t>(index * 97);

  const struct {
    const char* what;
    base::Bytes bytes;
    PackageForm form;
    bool opens;
  } cases[] = {
      {"a bundle", bundle, PackageForm::Bundle, true},
      {"a bundle read as a ZVR package", bundle, PackageForm::Zvr, false},
      {"a bundle one byte short", Cut(bundle, 1), PackageForm::Bundle, false},
      {"a ZVR package", zvr, PackageForm::Zvr, true},
      {"a ZVR package read as a bundle", zvr, PackageForm::Bundle, false},
      {"a ZVR package one byte short", Cut(zvr, 1), PackageForm::Zvr, false},
      {"garbage as a bundle", garbage, PackageForm::Bundle, false},
      {"garbage as a ZVR package", garbage, PackageForm::Zvr, false},
      {"a ZVR package cut inside its tables", Cut(zvr, zvr.size() - 33), PackageForm::Zvr, false},
      {"an empty file", {}, PackageForm::Zvr, false},
      {"a bundle with an atlas page", pagedBundle, PackageForm::Bundle, true},
      {"a bundle with bytes changed inside its atlas page", Changed(pagedBundle, pagedBundle.size() / 2, 256),
       PackageForm::Bundle, false},
      {"a compressed ZVR package", compressed, PackageForm::Zvr, true},
      {"a compressed ZVR package with bytes changed in its middle", Changed(compressed, compressed.size() / 2, 256),
       PackageForm::Zvr, false},
      {"a compressed ZVR package with one byte changed in its first resource", Changed(compressed, 13 + 6 + 36 + 20, 1),
       PackageForm::Zvr, false},
      {"a compressed ZVR package whose table points every resource at one", AllAtTheFirst(compressed, 3),
       PackageForm::Zvr, false},
  };
  // The caller tells what it does with a package that does not open: the test itself logs nothing.
  ASSERT_GT(zvr.size(), 33U);
  int logged = 0;
  // The listener refers to a local variable, so it must be removed before the test returns. The
  // checks up to that point are `EXPECT`, which carry on after a failure, where an `ASSERT` would
  // leave early.
  const base::EventToken listening = engine::Log::AddListener([&](const engine::LogEntry&) { ++logged; });
  TempFolder folder;
  for (const auto& [what, bytes, form, opens] : cases) {
    base::ReplaceFile(folder / "package", bytes);
    EXPECT_EQ(net::PackageOpens(folder / "package", form), opens) << what;
  }
  // A missing file is answered with false in either form, like a damaged one.
  EXPECT_FALSE(net::PackageOpens(folder / "missing", PackageForm::Bundle));
  EXPECT_FALSE(net::PackageOpens(folder / "missing", PackageForm::Zvr));
  engine::Log::RemoveListener(listening);
  EXPECT_EQ(logged, 0);
}

}  // namespace
}  // namespace tessaly::test
