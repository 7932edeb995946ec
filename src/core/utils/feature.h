#pragma once

namespace tessaly::core {

/// A part of the game that a build can leave switched off.
class IFeature {
 public:
  virtual ~IFeature() = default;
  virtual bool IsEnabled() const = 0;
};

}  // namespace tessaly::core
