#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Image;
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// A ring that fills clockwise from the top, with round ends and a label inside. Progress runs from 0 to 1.
class RoundedProgressBar final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Shows no progress, unless something has been shown already.
  void Init();
  /// The ring, and its percentage as the label.
  void SetProgress(float progress);
  void SetProgress(float progress, std::string text);
  /// The ring alone.
  void SetProgressValue(float progress);
  void SetTextValue(std::string text);
  /// The ring's track, and its fill with both ends.
  void SetColors(engine::Color track, engine::Color fill);
  /// Makes it a square of the minimum width of its layout element.
  void UpdateSize();

 private:
  void OnCreate() override { Init(); }

  base::Ref<engine::Node> _back;
  base::Ref<engine::Node> _progress;
  /// The round ends. Each lies at the top of the ring and has its pivot at the ring's centre.
  base::Ref<engine::Node> _static;
  base::Ref<engine::Node> _dynamic;
  base::Ref<engine::Image> _progressImage;
  base::Ref<engine::TextGraphic> _value;
  bool _isFontSizeAdjusting = false;
  float _fontSizeScale = 0.3f;
  bool _isInitialized = false;
};

}  // namespace tessaly::ui
