#pragma once

#include <string>

#include "base/fields.h"

namespace tessaly::engine {
class Component;
class Graphic;
class Image;
class Node;
}  // namespace tessaly::engine

namespace tessaly::presentation {

// A target with its theme key. `Apply` changes nothing when the target is missing or the key misses.

struct ThemedColorData {
  base::Ref<engine::Graphic> Graphic;
  /// Otherwise the graphic keeps its own alpha.
  bool UseAlpha = false;
  std::string Key;

  void Describe(base::Fields& fields);
  void Apply() const;
  bool operator==(const ThemedColorData&) const = default;
};

struct ThemedSpriteData {
  base::Ref<engine::Image> Image;
  bool IsSetNativeSize = false;
  /// Whether the image also takes the theme's pixels-per-unit multiplier.
  bool UsePPU = false;
  std::string Key;

  void Describe(base::Fields& fields);
  void Apply() const;
  bool operator==(const ThemedSpriteData&) const = default;
};

/// The node is active while the state is true.
struct ThemedStateData {
  base::Ref<engine::Node> Object;
  std::string Key;

  void Describe(base::Fields& fields);
  void Apply() const;
  bool operator==(const ThemedStateData&) const = default;
};

/// The component is enabled while the state is true.
struct ThemedComponentStateData {
  base::Ref<engine::Component> Component;
  std::string Key;

  void Describe(base::Fields& fields);
  void Apply() const;
  bool operator==(const ThemedComponentStateData&) const = default;
};

}  // namespace tessaly::presentation
