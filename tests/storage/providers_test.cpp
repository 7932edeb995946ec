/*
 * Runs the data providers against folders on disk and the player settings, and their codecs in
 * memory. Samples go in through one provider object and come back through a newly built one, so
 * the values have to come from storage and not from the writer. The reading helper also deletes
 * what it has read, so checks that need the samples must run before it. Other checks use keys that
 * lead out of a folder, wrong passwords and a folder that refuses writes.
 */
#include <gmock/gmock.h>

#include "base/strings.h"
#include "core/utils/application_utils.h"
#include "engine/device/device.h"
#include "engine/device/player_settings.h"
#include "storage/providers/binary_file_data_providers.h"
#include "storage/providers/codecs.h"
#include "storage/providers/encrypted_data_providers.h"
#include "storage/providers/file_binary_data_provider.h"
#include "support/engine/engine_test.h"

namespace tessaly::storage {
namespace {

using base::Bytes;

struct Progress {
  std::string title;
  std::vector<int> levels;

  void Describe(base::Fields& fields) {
    fields.Optional("title", title);
    fields.Optional("levels", levels);
  }
  bool operator==(const Progress&) const = default;
};

class Providers : public test::EngineTest {
 protected:
  // The salt is fixed, so ciphers built apart from one password read each other's data, and a test
  // that passes another password changes nothing else.
  static std::shared_ptr<ICryptoProvider> Cipher(std::string_view password = "secret") {
    return std::make_shared<AesCryptoProvider>(password, base::AsBytes("salt"));
  }

  // Writes "number" twice, first as a whole Progress, so that leftovers of a value of another type
  // would show on reading. The integer that replaces it needs more than 32 bits.
  void WriteSamples(core::IDataProvider& provider) {
    provider.SetValue("number", _progress);
    provider.SetValue("number", std::int64_t{-5'000'000'000});
    provider.SetValue("greeting", "Grüße");
    provider.SetValue("progress", _progress);
  }

  // Empties the store at the end, so it can run once per WriteSamples. Taking an rvalue lets
  // callers pass a provider built on the spot.
  void ExpectSamples(core::IDataProvider&& provider) {
    EXPECT_EQ(provider.GetValue<std::int64_t>("number"), -5'000'000'000);
    EXPECT_EQ(provider.GetValue("greeting", ""), "Grüße");
    EXPECT_EQ(provider.GetValue<Progress>("progress"), _progress);
    EXPECT_THROW(provider.GetValue<int>("progress"), base::FormatError);

    provider.Delete("greeting");
    EXPECT_EQ(provider.GetValue("greeting", "default"), "default");
    EXPECT_TRUE(provider.HasKey("number"));
    provider.DeleteAll();
    EXPECT_FALSE(provider.HasKey("number"));
  }

  const Progress _progress{"Wordsmith", {1, 2, 3}};
  const std::shared_ptr<core::IJsonProvider> _json = std::make_shared<core::DotNetJsonProvider>();
  const base::Path _keys = engine::Device::PersistentDataPath();
};

TEST_F(Providers, RawBytesStayInsideTheirFolder) {
  FileBinaryDataProvider provider(FileDataType::OpsContent, "awards");
  const base::Path root = core::ApplicationUtils::OpsResources();
  Bytes data;
  EXPECT_TRUE(provider.SaveData("a/b/c", Bytes{1, 2}));
  EXPECT_EQ(provider.GetSaveKey("a/b/c"), root / "awards/a/b/c");
  EXPECT_TRUE(provider.GetData("a/b/c", data));
  EXPECT_EQ(data, (Bytes{1, 2}));
  // Removing a file that is already gone counts as success too.
  EXPECT_TRUE(provider.RemoveData("a/b/c") && provider.RemoveData("a/b/c"));
  EXPECT_FALSE(provider.GetData("a/b/c", data));

  base::WriteFile(root / "outside", "kept");
  // One key climbs out with .. and the other is an absolute path, both to a file that exists, so a
  // refusal cannot be put down to a missing file.
  for (const std::string& key : {std::string("../outside"), (root / "outside").string()}) {
    EXPECT_FALSE(provider.GetData(key, data) || provider.SaveData(key, Bytes{1}) || provider.RemoveData(key));
    EXPECT_THROW(provider.GetSaveKey(key), base::IoError);
  }
  EXPECT_EQ(base::ReadTextFile(root / "outside"), "kept");
  EXPECT_THROW(FileBinaryDataProvider(FileDataType{4}, ""), base::ArgumentError);
}

TEST_F(Providers, BinaryFilesKeepTypedValues) {
  BinaryFileDataProvider plain(_keys / "plain");
  CompressedBinaryFileDataProvider compressed(_keys);
  WriteSamples(plain);
  WriteSamples(compressed);
  // The order matters: this DeleteAll works on the parent of the plain provider's folder, and the
  // plain samples must still be there for the next line.
  ExpectSamples(CompressedBinaryFileDataProvider(_keys));
  ExpectSamples(BinaryFileDataProvider(_keys / "plain"));

  plain.SetValueByFullPath(_keys / "raw", base::ToBytes("as it is"));
  EXPECT_EQ(base::ReadTextFile(_keys / "raw"), "as it is");
  // The file holds plain text: the compressed provider throws on it, while the plain one reports
  // an error and returns the default 1.
  EXPECT_THROW(compressed.GetValue("raw", 1), base::FormatError);
  ExpectError("Failed to deserialize. Reason: ");
  EXPECT_EQ(plain.GetValueByFullPath(_keys / "raw", 1), 1);

  EXPECT_FALSE(plain.HasKey("../raw"));
  EXPECT_EQ(plain.GetValue<Bytes>("../raw"), Bytes());
  EXPECT_THROW(plain.SetValue("../raw", 1), base::IoError);
  EXPECT_THROW(CompressedBinaryFileDataProvider(_keys / "missing").SetValue("key", 1), base::IoError);
}

TEST_F(Providers, CodecsWorkInMemory) {
  const BinarySerializer serializer;
  EXPECT_EQ(serializer.Serialize(std::string("Grüße")), base::ToBytes("Grüße"));
  EXPECT_EQ(serializer.Deserialize<Progress>(serializer.Serialize(_progress)), _progress);
  EXPECT_EQ(serializer.Deserialize(Bytes{99}, 7), 7);
  using Compressed = CompressedBinaryFileDataProvider;
  EXPECT_EQ(Compressed::DeserializeBytes<Progress>(Compressed::SerializeToBytes(_progress)), _progress);
  EXPECT_EQ(GZipCompressDataProvider().Decompress(Compressed::SerializeToBytes(_progress)),
            serializer.Serialize(_progress));
}

TEST_F(Providers, EncryptedValuesSurviveARestartAndNeedTheirPassword) {
  EncryptedFileDataProvider files(_json, Cipher(), _keys, "dat");
  EncryptedPrefsDataProvider prefs(_json, Cipher());
  WriteSamples(files);
  WriteSamples(prefs);
  engine::PlayerSettings::Set("foreign", "1");
  Restart();

  const auto onDisk = base::ListFiles(engine::Device::DataFolder(), base::Depth::Recursive);
  EXPECT_THAT(onDisk, testing::IsSupersetOf({_keys / "number.dat", engine::Device::DataFolder() / "settings.json"}));
  // Looks for values and for the key name "greeting" in the contents alone; a file's name does
  // show its key, as in number.dat.
  for (const base::Path& file : onDisk) {
    for (const char* plain : {"5000000000", "Grüße", "Wordsmith", "greeting"}) {
      EXPECT_FALSE(base::Contains(base::ReadTextFile(file), plain)) << file;
    }
  }
  // With another password the preferences do not even find the key, while the file is found by its
  // name and fails to decode.
  EXPECT_FALSE(EncryptedPrefsDataProvider(_json, Cipher("other")).HasKey("number"));
  EXPECT_THROW(EncryptedFileDataProvider(_json, Cipher("other"), _keys, "dat").GetValue("number", 0),
               base::FormatError);

  ExpectSamples(EncryptedFileDataProvider(_json, Cipher(), _keys, "dat"));
  ExpectSamples(EncryptedPrefsDataProvider(_json, Cipher()));
  // DeleteAll on the preferences provider also removes entries that were set without it.
  EXPECT_FALSE(engine::PlayerSettings::Has("foreign"));
}

TEST_F(Providers, EncryptedFilesAreWrittenOnlyWhereTheyBelong) {
  engine::Device::Configure({.dataFolder = engine::Device::DataFolder(), .contentFolder = _keys});
  base::CreateFolders(_keys / "streaming");
  // This name begins with that of the closed folder, so comparing paths as bare text prefixes
  // would close it as well.
  base::CreateFolders(_keys / "streaming2");
  EncryptedFileDataProvider shipped(_json, Cipher(), _keys / "streaming/");
  EncryptedFileDataProvider sibling(_json, Cipher(), _keys / "streaming2");

  sibling.SetValue("key", "old");
  EXPECT_EQ(sibling.GetValue("key", "default"), "old");
  sibling.SetValue("key", "");
  EXPECT_EQ(sibling.GetValue("key", "default"), "default");

  // This write of 1 by full path goes through. Setting 2, deleting all and setting 3 through the
  // .. key must then leave it alone, which the last read shows.
  sibling.SetValueByFullPath(_keys / "streaming/key", 1);
  shipped.SetValue("key", 2);
  shipped.DeleteAll();
  ExpectError("is not a path inside");
  sibling.SetValue("../streaming/key", 3);
  EXPECT_EQ(shipped.GetValue("key", 0), 1);
}

}  // namespace
}  // namespace tessaly::storage
