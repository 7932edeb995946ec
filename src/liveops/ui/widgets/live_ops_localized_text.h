#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::liveops {

/// A fixed text of the event's own texts on a label, shaped in Arabic and set again when the texts change. Shaped
/// Arabic is in visual order, so a wrapping label gets its lines put back into reading order at its width.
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
  void OnRectSizeChanged() override;
  void Apply();
  void OrderArabicLines();

  base::Ref<engine::Label> _label;
  std::string _key;
  std::optional<int> _count;
  /// The shaped Arabic text before it was broken into lines; empty in other languages.
  std::string _shapedArabic;
};

}  // namespace tessaly::liveops
