#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::presentation {
class LocalizedTextComponent;
}  // namespace tessaly::presentation

namespace tessaly::ui {

enum class FitMode { Horizontal, Vertical, All };
TESSALY_ENUM_NAMES(FitMode, Horizontal, Vertical, All)

/// Sizes its node to its text, whenever the localized text changes or the node is resized from outside.
class TextFitter final : public engine::Component {
 public:
  /// Raised with the fitted node after each fitting.
  base::Event<engine::Node&> OnDimensionsChange;
  /// While false, a resize from outside starts no fitting.
  bool AllowChangesProcessing = true;

  void Describe(base::Fields& fields) override;
  /// For a text that was set by code.
  void RecalculateSize();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnRectSizeChanged() override;
  engine::Vec2 FittedSize() const;
  void SafeSetSize(engine::Vec2 size);

  base::Ref<engine::TextGraphic> _text;
  base::Ref<presentation::LocalizedTextComponent> _localizedComponent;
  FitMode _fitMode = FitMode::Horizontal;
};

}  // namespace tessaly::ui
