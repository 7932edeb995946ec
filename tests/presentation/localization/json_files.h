/*
 * Builds localization files in memory for the tests: `TextsJson` writes key and value pairs in the
 * JSON form that the reader expects, and `JsonFile` wraps such a string, or a damaged one, in a
 * text asset.
 */
#pragma once

#include "base/json.h"
#include "presentation/localization/files/authored_files.h"
#include "presentation/localization/files/localization_data.h"

namespace tessaly::test {

inline std::string TextsJson(const presentation::TextsByKey& texts) {
  presentation::LocalizationData data;
  for (const auto& [key, value] : texts) data.LocalizationList->push_back({key, value});
  return base::ToJson(base::ToValue(data));
}

inline std::shared_ptr<presentation::LocalizationTextFile> JsonFile(std::string codes, std::string json,
                                                                    bool isDefault = false) {
  const auto asset = engine::CreateAsset<engine::TextAsset>(std::move(json));
  asset->SetName("pack/" + codes);
  // Only the exact code "ar" marks a file as Arabic; a list such as "ar, en" does not.
  return std::make_shared<presentation::LocalizationTextFile>(codes, asset, codes == "ar", isDefault);
}

}  // namespace tessaly::test
