/*
 * Supplies small records whose schemas exercise the serializer: nested classes, containers, value
 * checks and two versions of one save. A schema ties a field number to a member, and stored data
 * is matched by that number. The two save versions share their container attribute and the numbers
 * 1 and 20, which lets each read what the other wrote.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "storage/serializer/generated.h"

namespace tessaly::storage::sample {

struct Pair {
  std::string key;
  std::string value;

  using Schema = RecordSchema<ZorSerializerClassAttribute<2>, Field<1, &Pair::key>, Field<2, &Pair::value>>;
  bool operator==(const Pair&) const = default;
};

struct Table {
  std::vector<Pair> pairs;

  using Schema = RecordSchema<ZorSerializerContainerAttribute<1, 1>, Field<1, &Table::pairs>>;
};

/// A move of a side, 1 or 2.
struct Move {
  // Starts at 1 because 0 would fail the check below.
  std::uint8_t side = 1;

  using Schema = RecordSchema<ZorSerializerClassAttribute<3>, Field<1, &Move::side>>;
  void Check(const base::RecordCheck& check) const { check.OneOf<std::uint8_t>(side, {1, 2}, "side"); }
};

/// A save that says which of its values it cannot use.
struct CheckedSave {
  std::int32_t round = 0;
  std::vector<Move> moves;

  using Schema = RecordSchema<ZorSerializerContainerAttribute<24, 25>, Field<1, &CheckedSave::round>,
                              Field<2, &CheckedSave::moves>>;
  void Check(const base::RecordCheck& check) const { check.NotNegative(round, "round"); }
};

/// Bytes alone, which a container ends with.
struct Payload {
  base::Bytes bytes;

  using Schema = RecordSchema<ZorSerializerContainerAttribute<26, 27>, ArrayField<1, &Payload::bytes>>;
};

/// The first version of a save.
struct OldSave {
  std::int32_t round = 0;
  std::string name;
  // True by default, so a reader shows true when the stored data has no field 21, as with data
  // from NewSave.
  bool isSound = true;

  using Schema = RecordSchema<ZorSerializerContainerAttribute<22, 23>, Field<1, &OldSave::round>,
                              Field<20, &OldSave::name>, Field<21, &OldSave::isSound>>;
};

enum class Side : std::uint8_t { None, Player };

/// A later version: it has retired `isSound`, and has a field of every type between the other two.
struct NewSave {
  // FullSave fills these members by position and tests name some of them in designated
  // initialisers, so their order must stay in step with both. The stored order comes from the
  // schema.
  std::int32_t round = 0;
  bool flag = false;
  Side side = Side::None;
  std::int16_t small = 0;
  std::uint32_t count = 0;
  std::int64_t time = 0;
  std::uint64_t id = 0;
  char16_t letter = 0;
  float progress = 0;
  base::Bytes blob;
  std::vector<std::vector<Pair>> grid;
  base::OrderedMap<std::string, Pair> byName;
  Table table;
  // An array that is present but empty is read back as no array at all.
  std::optional<std::vector<std::uint16_t>> ranks;
  std::string name;

  using Schema = RecordSchema<ZorSerializerContainerAttribute<22, 23>, Field<1, &NewSave::round>,
                              Field<2, &NewSave::flag>, Field<3, &NewSave::side>, Field<4, &NewSave::small>,
                              Field<5, &NewSave::count>, Field<6, &NewSave::time>, Field<7, &NewSave::id>,
                              Field<8, &NewSave::letter>, Field<9, &NewSave::progress>, ArrayField<10, &NewSave::blob>,
                              Field<11, &NewSave::grid>, Field<12, &NewSave::byName>, Field<13, &NewSave::table>,
                              ArrayField<14, &NewSave::ranks>, Field<20, &NewSave::name>>;
};

// Gives each member a value other than its default, so a field that is lost shows. Several sit at
// an edge: 4'000'000'000 is too big for a signed 32-bit integer, 65535 is the largest 16-bit
// value, the grid has an empty row and pairs with an empty half, and "z" comes before "y" so that
// sorting the map would change it.
inline NewSave FullSave() {
  return {7,
          true,
          Side::Player,
          -2,
          4'000'000'000,
          -5'000'000'000,
          ~0ull,
          u'ж',
          0.25f,
          {1, 2, 3},
          {{{"a", "b"}}, {}, {{"c", ""}, {"", "d"}}},
          {{"z", {"e", "f"}}, {"y", {}}},
          {{{"g", "h"}}},
          std::vector<std::uint16_t>{9, 65535},
          "Zoë"};
}

}  // namespace tessaly::storage::sample
