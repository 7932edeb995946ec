#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/fields.h"

namespace tessaly::engine {

enum class AssetKind { Data, Template, Sprite, Texture, Font, Sound, Text };

/// The raw material of a set of assets: a bundle file or, in the content builder, the sources themselves.
class AssetSource {
 public:
  using Index = std::map<std::string, AssetKind, std::less<>>;

  virtual ~AssetSource() = default;

  virtual const Index& Assets() const = 0;
  /// Both take a name from the index, and throw a `base::Error` when its entry is damaged.
  virtual std::string ReadContents(const std::string& name) = 0;
  virtual base::Value ReadDescription(const std::string& name) = 0;

  // What loading itself takes on trust, and the content builder checks.

  virtual void OnKey(std::string_view /*domain*/, const base::Value& /*key*/) {}
  virtual void OnLazyReference(const base::Value& /*name*/, const base::RefTarget& /*target*/) {}
};

}  // namespace tessaly::engine
