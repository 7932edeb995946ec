#include "support/net/renamed_in_package.h"

#include <gtest/gtest.h>

#include "base/strings.h"
#include "engine/assets/bundle_format.h"
#include "storage/zvr/hash_value.h"

namespace tessaly::test {

base::Bytes RenamedEntry(base::Bytes bundle, std::string_view entry) {
  const std::size_t at = base::AsText(bundle).rfind(entry);
  EXPECT_NE(at, std::string_view::npos) << entry << " is not in the bundle";
  if (at != std::string_view::npos) bundle[at] ^= 0x01;
  return bundle;
}

base::Bytes RenamedTextKey(const base::Bytes& bundle, std::string_view key) {
  const std::unique_ptr<engine::AssetSource> source = engine::ReadBundle(bundle);
  if (!source) {
    ADD_FAILURE() << "no bundle";
    return bundle;
  }
  std::string renamed(key);
  renamed[0] ^= 0x01;
  std::vector<std::string> contents;
  std::vector<engine::BundleEntry> entries;
  bool found = false;
  for (const auto& [name, kind] : source->Assets()) {
    std::string text = source->ReadContents(name);
    if (kind == engine::AssetKind::Text) {
      const std::string quoted = "\"" + std::string(key) + "\"";
      found = found || text.find(quoted) != std::string::npos;
      text = base::ReplaceAll(text, quoted, "\"" + renamed + "\"");
    }
    contents.push_back(std::move(text));
    entries.push_back({name, kind, {}});
  }
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].contents = contents[i];
  EXPECT_TRUE(found) << key << " is in no text of the bundle";
  return engine::WriteBundle(entries);
}

base::Bytes RenamedResource(base::Bytes zvr, std::string_view name) {
  const auto number = [&](std::size_t at) {
    return at + 4 > zvr.size() ? 0u
                               : static_cast<std::uint32_t>(zvr[at] | zvr[at + 1] << 8 | zvr[at + 2] << 16 |
                                                            static_cast<std::uint32_t>(zvr[at + 3]) << 24);
  };
  const std::size_t table = 13 + 6 * std::size_t(number(5));
  for (std::size_t index = 0; index < number(9); ++index) {
    if (number(table + 12 * index) != storage::HashValue::Hash(name)) continue;
    zvr[table + 12 * index] ^= 0x01;
    return zvr;
  }
  ADD_FAILURE() << name << " is not in the package";
  return zvr;
}

}  // namespace tessaly::test
