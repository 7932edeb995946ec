/*
 * Rewrites localization texts inside a packed bundle: it unpacks the entries, sets the values of
 * the chosen keys and packs everything again under the same names and kinds. The two public
 * functions differ only in the test that picks the keys.
 */
#include "support/backend/bundle_texts.h"

#include <string>
#include <vector>

#include "base/json.h"
#include "engine/assets/bundle_format.h"

namespace tessaly::test {

namespace {

/// The bundle with the texts of the keys that `isChanged` picks set to `value`.
template <class Picks>
base::Bytes WithTexts(base::Bytes bundle, const Picks& isChanged, std::string_view value) {
  const auto source = engine::ReadBundle(std::move(bundle));
  // Bytes that do not read as a bundle give an empty result.
  if (!source) return {};
  std::vector<std::string> contents;
  // Room for all assets up front keeps the strings in place while the vector fills, which matters
  // if an entry only refers to its contents.
  contents.reserve(source->Assets().size());
  std::vector<engine::BundleEntry> entries;
  for (const auto& [name, kind] : source->Assets()) {
    std::string entry = source->ReadContents(name);
    // A localization file is known by its exact first characters, so one with a space after the
    // brace would pass through unchanged.
    if (kind == engine::AssetKind::Text && entry.starts_with(R"({"LocalizationList")")) {
      base::Value texts = base::ParseJson(entry);
      for (auto& [field, list] : texts.AsMap()) {
        if (field != "LocalizationList") continue;
        for (base::Value& pair : list.AsList()) {
          if (!isChanged(pair.At("Key").AsText())) continue;
          // Walking the members changes a "Value" that is there and adds none to a pair without
          // one.
          for (auto& [member, text] : pair.AsMap()) {
            if (member == "Value") text = base::Value(value);
          }
        }
      }
      entry = base::ToJson(texts);
    }
    contents.push_back(std::move(entry));
    entries.push_back({name, kind, contents.back()});
  }
  return engine::WriteBundle(entries);
}

}  // namespace

base::Bytes WithText(base::Bytes bundle, std::string_view key, std::string_view value) {
  return WithTexts(
      std::move(bundle), [key](std::string_view each) { return each == key; }, value);
}

base::Bytes WithEveryText(base::Bytes bundle, std::string_view value) {
  return WithTexts(
      std::move(bundle), [](std::string_view) { return true; }, value);
}

}  // namespace tessaly::test
