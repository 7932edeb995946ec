#pragma once

#include "engine/scene/component.h"

namespace tessaly::game_screen {

/// Sizes the definition popup: as wide as the screen allows, and as high as its text needs.
class DefinitionWindowScaler final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// As last configured.
  float Width() const { return _width; }
  void ConfigureWidth();
  void ConfigureHeight(float scrollHeight);

 private:
  base::Ref<engine::Node> _popupRt;
  base::Ref<engine::Node> _scrollRt;
  float _minIndent = 16;
  float _maxWidth = 327;
  /// Of everything but the scroll area.
  float _constHeight = 190;
  float _constScrollTopOffset = 84;

  float _width = 0;
};

}  // namespace tessaly::game_screen
