#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Label;
class ScrollView;
}  // namespace tessaly::engine

namespace tessaly::presentation {
class LocalizedTextFont;
}

namespace tessaly::game_screen {

/// The texts of the definition popup. A long one scrolls, with a thin border at each edge that hides some of it.
class DefinitionWindowScrollView final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// The height that the scroll area should have, at its present width.
  float CalculateMaxSize(const std::string& definition, bool isOxford, float sourceHeight);
  void ConfigureDefinition(const std::string& title, const std::string& definition);

 private:
  void OnCreate() override;
  void ConfigureScrollView();
  void OnScrollValueChanged(engine::Vec2 normalizedPosition);

  base::Ref<engine::ScrollView> _scrollView;
  base::Ref<engine::Label> _titleText;
  base::Ref<engine::Label> _definitionText;
  base::Ref<presentation::LocalizedTextFont> _definitionFont;
  float _maxHeight = 312;
  float _showBorderTopTo = 0.99f;
  float _showBorderBottomFrom = 0.01f;
  float _definitionTopOffset = 28;
  /// Has the source line in it.
  float _definitionBottomOffset = 35;
  base::Ref<engine::Node> _borderTop;
  base::Ref<engine::Node> _borderBottom;
};

}  // namespace tessaly::game_screen
