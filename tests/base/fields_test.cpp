/*
 * Checks the path between JSON text and described types: ParseJson and FromValue read, ToValue and
 * ToJson write, and one Describe per type serves both ways. A missing field may keep the member's
 * default, whereas a field declared with Written has to be there.
 */
#include "base/fields.h"

#include <gtest/gtest.h>

#include "base/json.h"
#include "base/ordered_map.h"

namespace tessaly::base {
namespace {

enum class Side { Left = 1, Right = 4 };
TESSALY_ENUM_NAMES(Side, Left, Right)

struct Record {
  // The default shows in the output below, where the input has no count.
  std::uint8_t count = 7;
  float ratio = 0;
  std::optional<std::string> note;
  OrderedMap<int, std::vector<Side>> sides;

  void Describe(Fields& fields) {
    fields.Required("count", count);
    fields.Optional("ratio", ratio);
    fields.Optional("note", note);
    fields.Optional("sides", sides);
  }
};

TEST(Fields, PlainJsonIsReadLenientlyAndWrittenInOrder) {
  // Names match in any case and may be mixed with numbers, but numbers are written. The sides keep
  // their order, 9 before 2, the unknown "x" is skipped, and 0.1 survives the float without extra
  // digits.
  const auto record = FromValue<Record>(ParseJson(R"({"sides": {"9": ["right", 1], "2": []}, "x": 1, "ratio": 0.1})"));
  EXPECT_EQ(ToJson(ToValue(record)), R"({"count":7,"ratio":0.1,"note":null,"sides":{"9":[4,1],"2":[]}})");
}

TEST(Fields, BadInputIsAFormatError) {
  // Nesting this deep would exhaust the stack of a parser that recursed without a limit.
  const std::string deep(100'000, '[');
  for (const std::string_view text :
       {"", "{} x", "[1]", R"({"count": 256})", R"({"count": 1.5})", R"({"sides": {"1": ["Up"]}})", deep.c_str()}) {
    EXPECT_THROW(FromValue<Record>(ParseJson(text)), FormatError) << text.substr(0, 40);
  }
}

struct StoredRecord {
  std::optional<std::vector<int>> days;
  std::vector<Record> nested;

  void Describe(Fields& fields) {
    fields.Written("days", days);
    fields.Written("nested", nested);
  }
};

// What a stored record always writes must be there, even where missing fields are no error: a renamed member fails
// the read. Written as null it is there.
TEST(Fields, AFieldThatARecordAlwaysWritesIsMissedAsDamage) {
  const std::string whole = ToJson(ToValue(StoredRecord{}));
  EXPECT_EQ(whole, R"({"days":null,"nested":[]})");
  EXPECT_NO_THROW(FromValue<StoredRecord>(ParseJson(whole)));
  EXPECT_NO_THROW(FromValue<StoredRecord>(ParseJson(R"({"days":[1],"nested":[{}],"more":1})")));
  for (const std::string_view text : {R"({"dayz":null,"nested":[]})", R"({"days":null})"}) {
    EXPECT_THROW(FromValue<StoredRecord>(ParseJson(text)), FormatError) << text;
  }
}

TEST(Json, OfTwoEqualKeysTheLaterWinsInShortAndLongMaps) {
  for (const int size : {2, 100}) {
    std::string text = "{";
    // Each key is there once, "1" included, so the extra "1" below must replace a value and leave
    // the size alone.
    for (int i = 0; i < size; ++i) text += '"' + std::to_string(i) + "\":0,";
    const Value value = ParseJson(text + R"("1":5})");
    EXPECT_EQ(std::ssize(value.AsMap()), size);
    EXPECT_EQ(value.At("1").AsInteger(), 5);
  }
}

}  // namespace
}  // namespace tessaly::base
