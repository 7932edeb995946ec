/*
 * Checks how RemapLevels carries a saved place in one chain of levels over to a changed chain.
 * Each row of the table is compared with the same four-level chain and gives the new chain, the
 * saved indexes and the result they must lead to. Progress goes in as 0.5 in each row, so a 0 in
 * the result shows that it was dropped.
 */
#include <gtest/gtest.h>

#include "preparation_event/rules/balance_update.h"

namespace tessaly::preparation_event {
namespace {

// Gives the levels nothing but an id. The list is created even for no ids, so Chain({}) is an
// empty chain and not an absent one.
SegmentBalance Chain(std::initializer_list<const char*> ids) {
  SegmentBalance segment;
  segment.balance.emplace();
  for (const char* id : ids) {
    auto level = std::make_shared<LevelBalance>();
    level->levelId = id;
    segment.balance->push_back(level);
  }
  return segment;
}

TEST(PreparationBalanceUpdate, TheCurrentLevelSurvivesAnUpdate) {
  const SegmentBalance old = Chain({"a", "b", "c", "d"});
  const struct {
    const char* name;
    SegmentBalance next;
    int current;
    int lastAwarded;
    int index;
    const char* id;
    float progress;
    bool completed;
    std::optional<std::pair<int, std::string>> awarded;
  } cases[] = {
      {"same ids keep the progress", Chain({"a", "b", "c", "d"}), 2, 1, 2, "c", 0.5f, false, std::pair(1, "b")},
      {"a changed id restarts the level", Chain({"a", "b", "x", "d"}), 2, -1, 2, "x", 0, false, std::nullopt},
      {"a shorter chain completes the event", Chain({"a", "b"}), 3, 3, 1, "b", 0, true, std::pair(1, "b")},
      {"an unresolved index names no level", Chain({"a", "b"}), -1, -1, -1, "", 0, false, std::nullopt},
      {"an index past the old end", Chain({"a", "b", "c", "d", "e", "f"}), 5, -1, 5, "f", 0, false, std::nullopt},
      {"an empty chain", Chain({}), 0, 2, -1, "", 0, true, std::nullopt},
  };
  for (const auto& c : cases) {
    // Worked row: index 3 was "d", and the new chain ends at index 1, so both the current and the
    // last awarded level fall back to 1, "b", and the event counts as completed.
    const LevelsRemap remap = RemapLevels(old, c.next, c.current, 0.5f, c.lastAwarded);
    EXPECT_EQ(remap.currentIndex, c.index) << c.name;
    EXPECT_EQ(remap.currentId, c.id) << c.name;
    EXPECT_EQ(remap.progress, c.progress) << c.name;
    EXPECT_EQ(remap.isEventCompleted, c.completed) << c.name;
    EXPECT_EQ(remap.lastAwarded, c.awarded) << c.name;
  }
}

}  // namespace
}  // namespace tessaly::preparation_event
