#pragma once

#include <string_view>

#include "base/json.h"
#include "engine/scene/template.h"

namespace tessaly::test {

/// A template from its description in JSON, which can name no assets.
inline base::Ref<engine::Template> BuildTemplate(std::string_view json) {
  base::ReadContext noAssets;
  const auto result = engine::CreateAsset<engine::Template>();
  result->Build(base::ParseJson(json), noAssets);
  return result;
}

inline engine::Node& InstantiateJson(std::string_view json, engine::Node& parent) {
  return engine::Instantiate(BuildTemplate(json)->Root(), &parent);
}

}  // namespace tessaly::test
