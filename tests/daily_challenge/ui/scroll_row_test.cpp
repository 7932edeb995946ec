/*
 * Feeds records to a scroll row and checks which elements it shows, how it sizes them and that it
 * reuses them. The fixture builds the row from JSON whose references are names, resolved to
 * objects made just before, and switches the node on once the fields are set. Simple number items
 * stand for calendar days and count their own initialisations. The last test covers a separate
 * rule of the scroller, how a gap shifts a jump's target, and needs no fixture.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>

#include "base/json.h"
#include "daily_challenge/calendar/month_pager.h"
#include "daily_challenge/calendar/scroll_row.h"
#include "daily_challenge/data/calendar_records.h"
#include "daily_challenge/screens/serialized_values.h"
#include "engine/layout/layout_element_component.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/scene/node.h"
#include "support/daily_challenge/daily_challenge_test.h"

namespace tessaly::daily_challenge {
namespace {

/// An item that shows a number.
class NumberElement final : public DailyChallengeAbstractScrollRowElement {
 public:
  // Stays -1 until the first SetData, so an element that was never filled cannot pass for one
  // showing a test's number.
  int shown = -1;
  // Tells a reused element from a new one: the count must still be 1 after a second record.
  int inits = 0;
  // The cast throws std::bad_any_cast unless the value holds exactly an int, which Row() provides.
  void SetData(const std::any& data) override { shown = std::any_cast<int>(data); }
  void Init() override { ++inits; }
};

class Numbers final : public DailyChallengeAbstractRowData {
 public:
  // Differs from the item size of 40 that the fixture sets, so the size checks show that elements
  // follow the item size and not this value.
  float GetCellSize() const override { return 60; }
  // Must equal the templateId in the row's JSON, as it marks the records this row is meant to
  // show.
  int GetTemplateId() const override { return 2; }
};

/// Resolves the names of a test's objects, as the content builder resolves paths and assets.
class Named final : public base::ReadContext {
 public:
  std::map<std::string, base::Object*> objects;
  // A null reference gives a null pointer. An unknown name makes at() throw, so a misspelt name
  // stops the setup instead of leaving a field empty.
  base::Object* Resolve(const base::Value& reference, const base::RefTarget& /*target*/) override {
    return reference.IsNull() ? nullptr : objects.at(reference.AsText());
  }
};

class DailyScrollRowTest : public test::DailyChallengeTest {
 protected:
  void SetUp() override {
    DailyChallengeTest::SetUp();
    engine::Node& original = engine::Node::Create("element", &Windows().GetNode());
    original.SetActive(false);
    auto& element = original.AddComponent<NumberElement>();
    element.LayoutElement = &original.AddComponent<engine::LayoutElement>();

    engine::Node& node = engine::Node::Create("row", &Windows().GetNode());
    // Off until its fields are read, so that the row does not come alive with an empty template,
    // parent or size.
    node.SetActive(false);
    // The values are for a phone, an upright tablet and a tablet on its side. These tests run as a
    // phone, so they expect 40 here and a spacing of 8 from the next line.
    itemSize->SetValues(40, 56, 56);
    settings->SetValues({.spacing = 8}, {.spacing = 12}, {.spacing = 12});
    Named names;
    names.objects = {{"element", &element},
                     {"parent", &node},
                     {"group", &node.AddComponent<engine::HorizontalLayoutGroup>()},
                     {"layout", &node.AddComponent<engine::LayoutElement>()},
                     {"size", itemSize.Get()},
                     {"settings", settings.Get()}};
    row = &node.AddComponent<DailyChallengeScrollRow>();
    base::FromValue(base::ParseJson(R"({"templateId": 2, "cellViewTemplate": "element", "cellParent": "parent",
                                        "layoutGroup": "group", "layoutElement": "layout", "itemSize": "size",
                                        "layoutGroupSettings": "settings"})"),
                    *row, names);
    node.SetActive(true);
  }

  static std::shared_ptr<Numbers> Row(std::vector<int> numbers) {
    auto data = std::make_shared<Numbers>();
    for (int n : numbers) data->Data.emplace_back(n);
    return data;
  }

  // Lists the numbers of the active elements in the row's order, skipping those kept for reuse.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (const auto& element : row->Elements())
      if (element->GetNode().IsActive()) shown.push_back(static_cast<const NumberElement&>(*element).shown);
    return shown;
  }

  base::Ref<SerializedFloat> itemSize = engine::CreateAsset<SerializedFloat>();
  base::Ref<SerializedLayoutGroupSettings> settings = engine::CreateAsset<SerializedLayoutGroupSettings>();
  base::Ref<DailyChallengeScrollRow> row;
};

TEST_F(DailyScrollRowTest, ARowShowsOneSquareElementAnItemAndReusesThemForTheNextRecord) {
  row->SetData(Row({1, 2, 3}));
  EXPECT_EQ(Shown(), (std::vector{1, 2, 3}));
  // The reference is read again after the second SetData, which works because the row keeps its
  // elements.
  const auto& first = static_cast<const NumberElement&>(*row->Elements()[0]);
  EXPECT_EQ(first.inits, 1);
  EXPECT_EQ(first.LayoutElement->PreferredWidth(), 40);
  EXPECT_EQ(first.LayoutElement->MinHeight(), 40);
  EXPECT_EQ(row->GetNode().GetComponent<engine::LayoutElement>()->PreferredHeight(), 40);
  EXPECT_EQ(row->GetNode().GetComponent<engine::HorizontalLayoutGroup>()->Spacing(), 8);

  // A shorter record leaves no element of the longer one behind, and makes none anew.
  row->SetData(Row({7, 8}));
  EXPECT_EQ(Shown(), (std::vector{7, 8}));
  // All three elements are still there: two show 7 and 8, and the third waits inactive.
  EXPECT_EQ(row->Elements().size(), 3u);
  EXPECT_EQ(first.inits, 1);
}

TEST_F(DailyScrollRowTest, ARecordOfAnotherKindPutsTheRowAway) {
  // A matching record comes first, so that there are active elements for the other kind to put
  // away.
  row->SetData(Row({1, 2}));
  row->SetData(std::make_shared<DailyChallengeCalendarMonthData>(
      "5_2024", base::DateTime(2024, 5, 1), std::vector<std::shared_ptr<DailyChallengeCalendarDayData>>{}, nullptr));
  EXPECT_TRUE(Shown().empty());
}

TEST(DailyPagerRules, AJumpThatCountsTheGapBringsTheGapBeforeTheCellIntoView) {
  // A cell of 100 after a gap of 20: its start becomes the gap's start, its end stays its end.
  EXPECT_FLOAT_EQ(DailyChallengeRecyclingScroller::CellOffsetWithSpacing(0, 100, 20), -0.2f);
  // Offsets are shares of the cell's size. The gap of 20 is 0.2 of 100, so the start moves from 0
  // to -0.2 while the end stays at 1; without a gap the offset is returned as it is.
  EXPECT_FLOAT_EQ(DailyChallengeRecyclingScroller::CellOffsetWithSpacing(1, 100, 20), 1);
  EXPECT_FLOAT_EQ(DailyChallengeRecyclingScroller::CellOffsetWithSpacing(0.5f, 100, 0), 0.5f);
}

}  // namespace
}  // namespace tessaly::daily_challenge
