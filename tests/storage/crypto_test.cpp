/*
 * Checks encryption, Base64, checksums, digests and gzip against known results, and how each
 * treats damaged, missing or empty input. The helpers are called directly, with any files they
 * need put in a temporary folder. Only the default salt needs the engine, since it comes from a
 * settings asset.
 */
#include <gmock/gmock.h>

#include "engine/assets/bundle_format.h"
#include "engine/assets/resources.h"
#include "engine/scene/type_registry.h"
#include "storage/crypto/base64.h"
#include "storage/crypto/crc.h"
#include "storage/crypto/crypto_providers.h"
#include "storage/crypto/crypto_settings.h"
#include "storage/crypto/gzip_utils.h"
#include "storage/crypto/hash_utils.h"
#include "storage/register_components.h"
#include "support/engine/engine_test.h"

namespace tessaly::storage {
namespace {

using base::AsBytes;
using base::Bytes;

/// "Tessaly" under the password "pässword" and the salt "salt", as the openssl command gives it.
constexpr std::string_view kCipherText = "KMRJyTaQd7FNh8Ds9f45bw==";

TEST(Crypto, MatchesThePublishedAlgorithms) {
  const AesCryptoProvider aes("pässword", AsBytes("salt"));
  EXPECT_EQ(aes.GetEncryptedString("Tessaly"), kCipherText);
  EXPECT_EQ(RijndaelCryptoProvider("pässword", AsBytes("salt")).GetDecryptedString(kCipherText), "Tessaly");
  // The input already fills one 16-byte block, so the padding adds a whole further block: 32
  // bytes.
  EXPECT_EQ(aes.EncryptBytes(Bytes(16)).size(), 32);

  // Another salt gives another key, and the wrong decryption shows up as a FormatError.
  EXPECT_THROW(AesCryptoProvider("pässword", AsBytes("other")).GetDecryptedString(kCipherText), base::FormatError);
  EXPECT_THROW(aes.EncryptString(""), base::ArgumentError);
  EXPECT_THROW(AesCryptoProvider("", AsBytes("salt")), base::ArgumentError);
  // In turn: a length not divisible by four, padding inside the text, too much padding, and a
  // character outside the alphabet.
  for (const char* text : {"abc", "a=bc", "a===", "ab!d"}) EXPECT_THROW(FromBase64(text), base::FormatError) << text;
  EXPECT_THAT(CryptoProviderBase::GetSalt(255), testing::AllOf(testing::SizeIs(255), testing::Each(testing::Ne(0))));
}

using DefaultSalt = test::EngineTest;

TEST_F(DefaultSalt, ComesFromTheSettings) {
  // The type is registered before the bundle is mounted, so that the settings can be built from
  // the type name in it.
  RegisterComponents(engine::TypeRegistry::Instance());
  const test::TempFolder folder;
  const engine::BundleEntry settings{CryptoSettings::kAssetName, engine::AssetKind::Data,
                                     R"({"type":"CryptoSettings","fields":{"defaultSalt":"73616c74"}})"};
  base::WriteFile(folder / "settings.bundle", engine::WriteBundle({&settings, 1}));
  engine::Resources::Mount(folder / "settings.bundle");
  // No salt is passed, so matching kCipherText shows that the one in the asset was used.
  EXPECT_EQ(AesCryptoProvider("pässword").GetEncryptedString("Tessaly"), kCipherText);
}

TEST(Crc, OfAFileIsThatOfItsBytes) {
  EXPECT_EQ(CrcCalculator::GetCrc(AsBytes("123456789")), 0xCBF43926);
  const test::TempFolder folder;
  // Nothing, exactly one buffer and one byte more reach the edges of reading a file buffer by
  // buffer.
  for (const std::size_t size : {0ul, CrcCalculator::kBufferSizeInBytes, CrcCalculator::kBufferSizeInBytes + 1}) {
    const Bytes bytes(size, 7);
    base::WriteFile(folder / "file", bytes);
    EXPECT_TRUE(CrcValidator::IsFileValidAsync(folder / "file", CrcCalculator::GetCrc(bytes)).Get());
    EXPECT_FALSE(CrcValidator::IsFileValid(folder / "file", 1));
  }
  EXPECT_THROW(CrcCalculator::GetCrcAsync(folder / "missing").Get(), base::IoError);
}

TEST(HashUtils, DigestsTextsAndFiles) {
  using enum HashAlgorithmType;
  EXPECT_EQ(HashUtils::GetHashUtf8Encoding("abc", SHA1), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(HashUtils::GetHashUnicodeEncoding("жa", HashAlgorithmType{7}), "eeb21dcfa7fb0d5a97e8abbdde17dbbf");
  // Four bytes make a group, so the fifth comes after a space.
  EXPECT_EQ(HashUtils::HashToString(Bytes{0x00, 0xAB, 0x10, 0xFF, 0x01}, false, true), "00AB10FF 01");

  const test::TempFolder folder;
  for (const char* name : {"a", "b", "sub/c"}) base::ReplaceFile(folder / name, name[0] == 'b' ? "other" : "same");
  EXPECT_TRUE(HashUtils::CompareFilesByHash(folder.Path(), "a", "sub/c", SHA512));
  EXPECT_FALSE(HashUtils::CompareFilesByHash(folder / "a", folder / "b", SHA256));
  // Missing files do not count as equal, even to themselves.
  EXPECT_FALSE(HashUtils::CompareFilesByHash(folder / "missing", folder / "missing", MD5));
  // The file in sub is not counted.
  EXPECT_EQ(HashUtils::GetHashAllFilesInDirectory(folder.Path(), SHA384)->size(), 2);
  EXPECT_FALSE(HashUtils::GetHashAllFilesInDirectory(folder / "missing", MD5));
}

TEST(GZipUtils, RoundTripsAndRefusesDamage) {
  for (const std::size_t size : {0, 16 * 1024, 100'000}) {
    EXPECT_EQ(GZipUtils::DecompressFile(GZipUtils::Compress(Bytes(size, 7))), Bytes(size, 7));
  }
  Bytes packed = GZipUtils::Compress(AsBytes("text"));
  // DecompressWeb passes plain bytes through, while DecompressFile refuses them below.
  EXPECT_EQ(GZipUtils::DecompressWeb(packed), GZipUtils::DecompressWeb(AsBytes("text")));
  // The last byte belongs to gzip's trailer, so the packed data is whole but the length stored
  // after it is cut short.
  packed.pop_back();
  EXPECT_THROW(GZipUtils::DecompressFile(packed), base::FormatError);
  EXPECT_THROW(GZipUtils::DecompressFile(AsBytes("not gzip")), base::FormatError);
  // Empty input gives no value and not an error.
  EXPECT_FALSE(GZipUtils::DecompressFile({}));
}

TEST(GZipUtils, RefusesALittleDataThatWouldFillTheMemory) {
  const Bytes megabyte = GZipUtils::Compress(Bytes(1 << 20));
  Bytes packed;
  // Gzip members may follow one another in one stream, so these 200 would unpack to 200 MiB from a
  // much smaller input.
  for (int i = 0; i < 200; ++i) packed.insert(packed.end(), megabyte.begin(), megabyte.end());
  EXPECT_THROW(GZipUtils::DecompressFile(packed), base::FormatError);
}

}  // namespace
}  // namespace tessaly::storage
