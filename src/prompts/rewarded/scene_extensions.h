#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/assets/resources.h"

namespace tessaly::prompts::SceneExtensions {

/// Whether the application ships a scene of this name.
inline bool IsSceneExists(std::string_view name) {
  const std::string ending = "/scenes/" + std::string(name);
  return std::ranges::any_of(engine::Resources::Names(),
                             [&](const std::string& each) { return each.ends_with(ending); });
}

}  // namespace tessaly::prompts::SceneExtensions
