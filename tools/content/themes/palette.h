#pragma once

#include <map>
#include <string>

#include "base/value.h"
#include "engine/math/color.h"

namespace tessaly::content {

/// The colours of one theme as they are written: a value, another key, or either of them as `{from, alpha}`.
class Palette {
 public:
  void Set(const std::string& key, base::Value definition) { _definitions[key] = std::move(definition); }
  const std::map<std::string, base::Value>& Definitions() const { return _definitions; }

  /// Throws `base::ValueError` for an unknown key, and for keys that are defined by each other.
  engine::Color Resolve(const base::Value& definition) const { return Resolve(definition, 0); }

 private:
  engine::Color Resolve(const base::Value& definition, std::size_t keysFollowed) const;

  std::map<std::string, base::Value> _definitions;
};

}  // namespace tessaly::content
