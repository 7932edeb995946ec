#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::liveops {

/// A fixed text of the event's own texts on a label, shaped in Arabic and set again when the texts change.
///
///     - LiveOpsLocalizedText: {label: ., key: liveops_tutorial_map_1}
class LiveOpsLocalizedText final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Apply();

  base::Ref<engine::Label> _label;
  std::string _key;
};

}  // namespace tessaly::liveops
