#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::liveops {

/// A fixed text of the event's own texts on a label, set again when the texts change. The event's pack brings it, so it
/// takes the road of all text from outside (`presentation::ShowOutsideText`).
///
///     - LiveOpsLocalizedText: {label: ., key: liveops_tutorial_map_1}
class LiveOpsLocalizedText final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Shows the key's form for `count` from now on, as "A hint" for one and "Hints" for three.
  void SetCount(int count);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Apply();

  base::Ref<engine::Label> _label;
  std::string _key;
  std::optional<int> _count;
};

}  // namespace tessaly::liveops
