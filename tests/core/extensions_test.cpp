/*
 * Checks the small helpers for collections, enums, dates, colours, boxes and scene nodes, mostly
 * at their edges: ties, empty lists, indexes out of range, unreadable dates and colour parts
 * beyond 0 to 1. The tests are independent of each other. Those for random picks, dates and nodes
 * run on the engine fixture, the others on plain values.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "core/extensions/collections.h"
#include "core/extensions/colors.h"
#include "core/extensions/date_times.h"
#include "core/extensions/enums.h"
#include "core/extensions/geometry.h"
#include "core/extensions/nodes.h"
#include "support/base/time_zone.h"
#include "support/engine/engine_test.h"

namespace tessaly::core {
namespace {

using base::DateTime;
using testing::ElementsAre;
using ExtensionsTest = test::EngineTest;

// AC is 1 + 4 and stands before its parts, so that the order of declaration differs from the order
// of values.
enum class Flags { None = 0, AC = 5, A = 1, B = 2, C = 4 };
TESSALY_ENUM_NAMES(Flags, None, AC, A, B, C)

TEST(Collections, TheEarliestOfEqualKeysWins) {
  using Item = std::pair<char, int>;
  const std::vector<Item> items = {{'a', 3}, {'b', 7}, {'c', 7}, {'d', 1}, {'e', 1}};
  EXPECT_EQ(MaxElement(items, &Item::second).first, 'b');
  EXPECT_EQ(MinElement(items, &Item::second).first, 'd');
  // The keys are 3, 7, 7, 1, 1, so the entries at 0, 1 and 3 are the first of their kind.
  EXPECT_THAT(DistinctBy(items, &Item::second), ElementsAre(items[0], items[1], items[3]));
  EXPECT_THROW(MaxElement(std::vector<Item>(), &Item::second), base::ArgumentError);
}

TEST(Collections, ListsAreSplitAndEditedWithinTheirBounds) {
  std::vector list = {1, 2, 3, 4, 5};
  EXPECT_THAT(SplitList(list, 2), ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4), ElementsAre(5)));
  EXPECT_THROW(SplitList(list, 0), base::ArgumentOutOfRangeError);
  // Indexes on either side of the list give the default and remove nothing, which the final
  // contents below confirm.
  EXPECT_EQ(GetValueAndRemove(list, -1, 9), 9);
  EXPECT_EQ(GetValueAndRemove(list, 5, 9), 9);
  EXPECT_EQ(GetFirstAndRemove(list), 1);
  EXPECT_EQ(GetLastAndRemove(list), 5);
  EXPECT_FALSE(AddOnce(list, 3));
  EXPECT_TRUE(AddOnce(list, 0));
  EXPECT_THAT(list, ElementsAre(2, 3, 4, 0));
  std::vector<std::shared_ptr<int>> pointers;
  // A null pointer is refused even though the list does not hold one yet.
  EXPECT_FALSE(AddOnce(pointers, nullptr));

  std::map<char, std::vector<int>> lists;
  AddSafelyToList(lists, 'a', 1);
  EXPECT_FALSE(RemoveSafelyFromList(lists, 'b', 1));
  EXPECT_TRUE(RemoveSafelyFromList(lists, 'a', 1));
  // Removing the last item leaves its key with an empty list, and the failed removal under b has
  // added no key.
  EXPECT_EQ(lists.size(), 1u);
}

TEST_F(ExtensionsTest, RandomPicksReachEveryElementOrGiveTheDefault) {
  const std::vector list = {1, 2, 3};
  std::set<int> picked;
  // If the draws are even and independent, 50 of them miss one of the three items about once in
  // 200 million runs.
  for (int draw = 0; draw < 50; ++draw) picked.insert(Random(list));
  EXPECT_THAT(picked, ElementsAre(1, 2, 3));
  EXPECT_EQ(Random(std::vector<int>(), 9), 9);
  EXPECT_EQ(Random(list, [](int item) { return item > 2; }), 3);
  EXPECT_EQ(Random(
                list, [](int item) { return item > 3; }, 9),
            9);
}

TEST(Enums, AnyCommonBitMatches) {
  std::vector<Flags> met;
  DoForAllFlags(Flags::AC, [&](Flags flag) { met.push_back(flag); });
  // The flags come by rising value, 1, 4 and 5. B shares no bit with AC, and None has no bits at
  // all.
  EXPECT_THAT(met, ElementsAre(Flags::A, Flags::C, Flags::AC));
  // The second argument limits how many low bits are looked at, so 4 of the 8 set bits count.
  EXPECT_EQ(CountBits(0xFF, 4), 4);
  // The limit is cut to the width of the type: a negative int8 counts 8 bits and is not widened to
  // 40.
  EXPECT_EQ(CountBits(std::int8_t{-1}, 40), 8);
  EXPECT_EQ(CountBits(std::int64_t{-1}, 200), 64);
  // The Try form ignores case, while ParseToEnum below rejects the same text.
  EXPECT_EQ(TryParseToEnum<Flags>("ac"), Flags::AC);
  EXPECT_THROW(ParseToEnum<Flags>("ac"), base::ArgumentError);
}

TEST_F(ExtensionsTest, FileTimesRoundTripAndBadOnesFallBack) {
  const DateTime fallback(2000, 1, 1);
  // File times count steps of 100 nanoseconds from the start of 1601, and 1970 lies 11644473600
  // seconds later.
  EXPECT_EQ(ToFileTimeUtcString(DateTime(1970, 1, 1)), "116444736000000000");
  EXPECT_THROW(ToFileTimeUtcString(DateTime(1600, 1, 1)), base::ArgumentOutOfRangeError);
  EXPECT_EQ(GetDateTimeFromFileUtc("", fallback), fallback);
  // Text that is no number reads as zero, the start of 1601, and not as the fallback; the fallback
  // is for empty text and, with a logged error, for a negative number.
  EXPECT_EQ(GetDateTimeFromFileUtc("abc", fallback), DateTime(1601, 1, 1));
  ExpectError("DateTime parsing error! Value: -1");
  EXPECT_EQ(GetDateTimeFromFileUtc("-1", fallback), fallback);

  // In this notation the minus means ahead of UTC, so 02:00 local time is midnight UTC and gives
  // the same file time as above.
  test::UseTimeZone("EET-2");
  EXPECT_EQ(ToFileTimeString(DateTime(1970, 1, 1, 2)), "116444736000000000");
  EXPECT_EQ(FromFileTimeString("116444736000000000", fallback), DateTime(1970, 1, 1, 2));
}

TEST_F(ExtensionsTest, DatesPackIntoDigitsAndTimestamps) {
  const DateTime date(2024, 3, 5, 14, 7, 9), fallback(2000, 1, 1);
  // The 750 milliseconds are cut off, not rounded up to the next second.
  EXPECT_EQ(ToSecondsPrecision(date.AddMilliseconds(750)), 20240305140709);
  EXPECT_EQ(FromSecondsPrecision(20240305140709, fallback), date);
  // After zero and a negative number come a month 13, a 30 February and the year 10000, each unfit
  // for a date.
  for (const std::int64_t bad : {0L, -1L, 20241305000000, 20240230000000, 100000101000000, INT64_MAX}) {
    EXPECT_EQ(FromSecondsPrecision(bad, fallback), fallback) << bad;
  }
  EXPECT_EQ(FromUnixTimestamp(ToUnixTimestamp(date)), date);
  // Past the 31 bits of 2038, a leap day and the last second of 2099 all keep their place.
  for (const auto& [moment, seconds, packed] :
       {std::tuple{DateTime(2038, 1, 19, 3, 14, 8), 2147483648u, 20380119031408},
        {DateTime(2060, 2, 29, 12, 0, 0), 2845281600u, 20600229120000},
        {DateTime(2099, 12, 31, 23, 59, 59), 4102444799u, 20991231235959}}) {
    EXPECT_EQ(ToUnixTimestamp(moment), seconds) << packed;
    EXPECT_EQ(FromUnixTimestamp(seconds), moment) << packed;
    EXPECT_EQ(ToSecondsPrecision(moment), packed);
    EXPECT_EQ(FromSecondsPrecision(packed, fallback), moment);
  }
  // Times too late for 32 bits stop at the largest value, whereas two seconds before 1970 wraps
  // round to the largest less 1.
  EXPECT_EQ(ToUnixTimestamp(DateTime(2200, 1, 1)), UINT32_MAX);
  EXPECT_EQ(ToUnixTimestamp(DateTime(1969, 12, 31, 23, 59, 58)), UINT32_MAX - 1);
}

TEST(Colors, OnlyMarkupIsClamped) {
  // Half of 255 is 127.5 and rounds to 128, hence 80.
  EXPECT_EQ(ToStringHexRGBA({1, 0, 0.5f, 1}), "#FF0080FF");
  // Unclamped parts keep all their digits: 2 gives 510 or 1FE, -0.5 gives -128 or FFFFFF80, and 0
  // gives 00.
  EXPECT_EQ(ToStringHexRGB({2, -0.5f, 0, 1}), "#1FEFFFFFF8000");
  EXPECT_EQ(ToStringColorize("x", engine::Color{2, 0.5f, -1, 1}), "<color=#FF8000FF>x</color>");
  EXPECT_EQ(ToStringSized("x", 1.5f), "<size=1.5>x</size>");
}

TEST(Geometry, AMoveStopsJustShortOfABox) {
  // A box is a centre and half its size: the wall spans 10 to 12 in x and the mover 0 to 2, which
  // leaves a gap of 8. Their z values differ and play no part.
  const Box wall{{11, 1, 0}, {1, 1, 1}}, mover{{1, 1, 5}, {1, 1, 1}};
  EXPECT_TRUE(ContainsXY(wall, {12, 2, 9}));
  // Moved by 8, the boxes merely touch, and that already counts as meeting.
  EXPECT_TRUE(IntersectsXY(wall, mover, {8, 0, 0}));
  EXPECT_FALSE(IntersectsXY(wall, mover));
  EXPECT_TRUE(EqualsXYZ(AllowableDistanceXY(wall, mover, {9, 0, 0}, {1, 0}), {7.9915f, 0, 0}));
  EXPECT_TRUE(EqualsXYZ(AllowableDistanceXY(mover, wall, {-9, 0, 0}, {-1, 0}), {-7.9915f, 0, 0}));
  // A move that ends clear of the wall gives the zero vector: after 7 the mover's right side is at
  // 9, and after 9 by 9 it lies above the wall.
  EXPECT_EQ(AllowableDistanceXY(wall, mover, {7, 0, 0}, {1, 0}), engine::Vec3());
  EXPECT_EQ(AllowableDistanceXY(wall, mover, {9, 9, 0}, {1, 1}), engine::Vec3());
}

TEST_F(ExtensionsTest, ACopyLiesBesideItsOriginalAndMovesInWorldUnits) {
  struct Mark final : engine::Component {};
  engine::Node& parent = engine::Node::Create("parent");
  parent.SetScale(2);
  Mark& original = engine::Node::Create("mark", &parent).AddComponent<Mark>();
  original.GetNode().SetActive(false);

  const base::Ref copy = &GetInstanceSameParent(original, true);
  EXPECT_TRUE(copy->GetNode().IsActive());
  AddPositionX(copy->GetNode(), 10);
  // The parent is scaled by 2, so 10 world units are 5 local ones.
  EXPECT_EQ(copy->GetNode().LocalPosition(), (engine::Vec2{5, 0}));
  DestroyWithObject(copy);
  // The reference outlives its object, so a second call must do no harm; the original stays the
  // sole child.
  DestroyWithObject(copy);
  EXPECT_EQ(parent.Children().size(), 1u);
}

}  // namespace
}  // namespace tessaly::core
