#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Graphic;
}  // namespace tessaly::engine

namespace tessaly::ui {

class IColorProvider {
 public:
  virtual ~IColorProvider() = default;
  virtual engine::Color GetColor() const = 0;
};

/// Reports the colour of the `graphic` named, or else of the one on its node; transparent black without one.
class ColorProviderGraphic final : public engine::Component, public IColorProvider {
 public:
  void Describe(base::Fields& fields) override;
  engine::Color GetColor() const override;

 private:
  base::Ref<engine::Graphic> _graphic;
};

}  // namespace tessaly::ui
