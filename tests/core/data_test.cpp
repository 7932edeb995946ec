/*
 * Checks how values are turned into stored text and back, how JSON text is read, and how fallback
 * data prints itself. The provider tests write through the data provider and look at the player
 * settings underneath, so they pin the stored text as well as the round trip. The JSON and
 * fallback tests need no engine and stand alone.
 */
#include <gmock/gmock.h>

#include "core/data/player_prefs_data_provider.h"
#include "core/extensions/json.h"
#include "core/utils/fallback_data.h"
#include "engine/device/player_settings.h"
#include "support/engine/engine_test.h"

namespace tessaly::core {
namespace {

enum class Mood { Calm, Wild };

// Describe names the fields for reading and writing alike; an empty Name is written as null.
struct Record {
  int Level = 0;
  std::optional<std::string> Name;

  void Describe(base::Fields& fields) {
    fields.Optional("Level", Level);
    fields.Optional("Name", Name);
  }
  bool operator==(const Record&) const = default;
};

class DataProviderTest : public test::EngineTest {
 protected:
  // Compares the raw entry and the value read back, so a change of format fails even if it still
  // round-trips. Each call overwrites the same key.
  template <class T>
  void ExpectStoredAs(T value, std::string_view text) {
    data.SetValue("key", value);
    EXPECT_EQ(engine::PlayerSettings::Get("key"), text);
    EXPECT_EQ(data.GetValue<T>("key"), value);
  }

  PlayerPrefsDataProvider data{std::make_shared<DotNetJsonProvider>()};
};

TEST_F(DataProviderTest, StoresSimpleValuesAsTextAndOthersAsJson) {
  ExpectStoredAs(true, "True");
  ExpectStoredAs(std::int64_t{-9'000'000'000}, "-9000000000");
  // A byte is stored as a number, while the char below is stored as its character.
  ExpectStoredAs(std::uint8_t{200}, "200");
  ExpectStoredAs('x', "x");
  ExpectStoredAs(0.5f, "0.5");
  // Text is stored as it stands, without added quotes or escapes.
  ExpectStoredAs(std::string("\"é\""), "\"é\"");
  ExpectStoredAs(Mood::Wild, "1");
  ExpectStoredAs(std::vector{1, 2}, "[1,2]");
  ExpectStoredAs(Record{3, {}}, R"({"Level":3,"Name":null})");

  Restart();
  // The Record written last is still there after the restart, and reads equally well as an
  // optional.
  EXPECT_EQ(data.GetValue<std::optional<Record>>("key"), (Record{3, {}}));
}

TEST_F(DataProviderTest, AMissingOrEmptyEntryGivesTheDefaultAndABadOneThrows) {
  EXPECT_EQ(data.GetValue("key", 7), 7);
  // An empty entry counts as present for HasKey, but GetValue treats it like a missing one.
  data.SetValue("key", "");
  EXPECT_TRUE(data.HasKey("key"));
  EXPECT_EQ(data.GetValue("key", "default"), "default");

  data.SetValue("key", "TRUE");
  EXPECT_TRUE(data.GetValue("key", false));
  EXPECT_THROW(data.GetValue("key", 0), base::FormatError);
  EXPECT_THROW(data.GetValue("key", 'x'), base::FormatError);
  EXPECT_THROW(data.GetValue<Record>("key"), base::FormatError);
  // This is 2147483648, one more than an int holds; reading it as an int must throw rather than
  // wrap.
  data.SetValue("key", std::int64_t{1} << 31);
  EXPECT_THROW(data.GetValue("key", 0), base::FormatError);

  data.Delete("key");
  EXPECT_FALSE(data.HasKey("key"));
  // Written past the provider, this entry shows that DeleteAll clears the whole settings store.
  engine::PlayerSettings::Set("foreign", "1");
  data.DeleteAll();
  EXPECT_FALSE(data.HasKey("foreign"));
}

TEST(Json, EmptyTextIsNoneAndAWrongShapeThrows) {
  const DotNetJsonProvider json;
  EXPECT_FALSE(json.FromJson<Record>(""));
  EXPECT_FALSE(json.FromJson<Record>("null"));
  EXPECT_THROW(json.FromJson<Record>("[1]"), base::FormatError);
  // For empty text the free function gives the type's default value, where the engine's reader
  // below throws.
  EXPECT_EQ(ParseJsonDotNet<int>(""), 0);
  EXPECT_THROW(ParseEngineJson<Record>(""), base::FormatError);

  const Record record{2, "two"};
  EXPECT_EQ(CopyByEngineJson(record), record);
  EXPECT_EQ(CopyByDotNetJson(record), record);
}

TEST(FallbackData, PrintsOneUnescapedLine) {
  StorageFallbackData storage;
  storage.AvailableSpace = 100;
  storage.RequiredStorageSpace = 250;
  ServerFallbackData server;
  server.Url = "http://host";
  server.ServerCode = 503;
  server.Message = "busy";
  const ExceptionFallbackData exception(std::make_exception_ptr(base::Error("broken")));

  // The whole line is compared, including the blank after the first colon and the lack of any
  // later.
  EXPECT_EQ(storage.ToString(), R"({"Code": 10001,"Available":100,"Required":250})");
  EXPECT_EQ(NetworkFallbackData().ToString(), R"({"Code": 10002})");
  EXPECT_EQ(exception.ToString(), R"({"Code": 10003,"Message":"broken"})");
  EXPECT_EQ(ExceptionFallbackData().ToString(), R"({"Code": 10003,"Message":""})");
  EXPECT_EQ(MessageFallbackData("a\"b").ToString(), R"({"Code": 10004,"Message":"a"b"})");
  EXPECT_EQ(server.ToString(), R"({"Code": 10005,"Message":"busy","ServerCode":503,"Url":"http://host"})");
}

}  // namespace
}  // namespace tessaly::core
