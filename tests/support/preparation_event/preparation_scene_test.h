#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "preparation_event/settings/field_settings.h"
#include "preparation_event/ui/scene/event_preparation_items_container.h"
#include "support/ui/ui_test.h"

namespace tessaly::preparation_event {
class EventPreparationField;
}

namespace tessaly::test {

/// The festival square of the event's Resources bundle, built as the event screen builds it: a field with its side
/// pictures, an items container over the centre picture, and an item template outside it.
class PreparationSceneTest : public UiTest {
 public:
  using Ids = preparation_event::EventPreparationItemsContainer::Ids;

  /// The opened ids of the balance's start, of its third reward and of its last one.
  static const std::vector<std::string> kStartIds;
  static const std::vector<std::string> kHalfIds;
  static const std::vector<std::string> kFinishedIds;

  PreparationSceneTest();

  /// Over the whole of a blank window, or of a fixed size in its middle. The sides are the tablet's.
  void BuildScene(std::optional<engine::Vec2> size = std::nullopt, bool withSides = false);
  void Configure(const Ids& ids);
  /// The active items, in drawing order.
  std::vector<std::string> ShownIds() const;

  std::shared_ptr<engine::Bundle> bundle;
  base::Ref<preparation_event::EventPreparationFieldSettings> field;
  preparation_event::EventPreparationField* sceneField = nullptr;
  preparation_event::EventPreparationItemsContainer* container = nullptr;
};

}  // namespace tessaly::test
