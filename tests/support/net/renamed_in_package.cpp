/*
 * Makes altered copies of bundles and packages, in which a name can no longer be found. Some
 * functions flip one bit in place, which keeps the length and so every offset. The others read the
 * bundle, pass each entry through a callback and write a new one. A name that is absent fails the
 * running test but still returns bytes, so the caller goes on.
 */
#include "support/net/renamed_in_package.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/strings.h"
#include "engine/assets/bundle_format.h"
#include "storage/zvr/hash_value.h"

namespace tessaly::test {

base::Bytes RenamedEntry(base::Bytes bundle, std::string_view entry) {
  // The name also stands before the entry's own data, and a zip's directory comes after all
  // entries, hence the search from the end.
  const std::size_t at = base::AsText(bundle).rfind(entry);
  EXPECT_NE(at, std::string_view::npos) << entry << " is not in the bundle";
  // `EXPECT_NE` does not leave the function, so the write needs its own guard.
  if (at != std::string_view::npos) bundle[at] ^= 0x01;
  return bundle;
}

base::Bytes RenamedAsset(base::Bytes bundle, std::string_view asset) {
  // Endings that complete an entry's name: the asset "ui/windows/window" of kind `Template` is
  // looked up as "ui/windows/window.template".
  static const std::map<engine::AssetKind, std::string_view> kEndings = {
      {engine::AssetKind::Data, "data"},     {engine::AssetKind::Template, "template"},
      {engine::AssetKind::Sprite, "sprite"}, {engine::AssetKind::Texture, "texture"},
      {engine::AssetKind::Font, "font"},     {engine::AssetKind::Sound, "sound"},
      {engine::AssetKind::Text, "text"}};
  const std::unique_ptr<engine::AssetSource> source = engine::ReadBundle(bundle);
  const auto kind = source ? source->Assets().find(asset) : engine::AssetSource::Index::const_iterator();
  // `source` must be tested first: without it there is no index to compare the iterator with.
  if (!source || kind == source->Assets().end()) {
    ADD_FAILURE() << asset << " is not in the bundle";
    return bundle;
  }
  return RenamedEntry(std::move(bundle), std::string(asset) + "." + std::string(kEndings.at(kind->second)));
}

namespace {

/// The bundle's entries, each as `change` makes it, written again.
base::Bytes Rewritten(const base::Bytes& bundle, engine::Compression compression,
                      const std::function<std::string(engine::AssetKind, std::string)>& change) {
  const std::unique_ptr<engine::AssetSource> source = engine::ReadBundle(bundle);
  if (!source) {
    ADD_FAILURE() << "no bundle";
    return bundle;
  }
  std::vector<std::string> contents;
  std::vector<engine::BundleEntry> entries;
  for (const auto& [name, kind] : source->Assets()) {
    contents.push_back(change(kind, source->ReadContents(name)));
    entries.push_back({name, kind, {}});
  }
  // Assigned in a second pass, when `contents` has stopped growing, since a reallocation would
  // invalidate any view of its strings.
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].contents = contents[i];
  return engine::WriteBundle(entries, compression);
}

/// The bundle written again with the first letter of the quoted `key` changed in the entries of `kind`.
base::Bytes RenamedIn(const base::Bytes& bundle, engine::AssetKind kind, std::string_view key) {
  std::string renamed(key);
  // The key must not be empty. Flipping the lowest bit turns "play" into "qlay".
  renamed[0] ^= 0x01;
  // With its quotes the key matches only as a whole, so "play" leaves "play_again" alone.
  const std::string quoted = "\"" + std::string(key) + "\"";
  bool found = false;
  const base::Bytes written =
      Rewritten(bundle, engine::Compression::Deflate, [&](engine::AssetKind entryKind, std::string text) {
        if (entryKind != kind) return text;
        // One entry with the key is enough, since the flag gathers over all entries of the kind.
        found = found || text.find(quoted) != std::string::npos;
        return base::ReplaceAll(text, quoted, "\"" + renamed + "\"");
      });
  EXPECT_TRUE(found) << key << " is in no entry of the bundle";
  return written;
}

}  // namespace

base::Bytes RenamedTextKey(const base::Bytes& bundle, std::string_view key) {
  return RenamedIn(bundle, engine::AssetKind::Text, key);
}

base::Bytes RenamedKeyInTemplates(const base::Bytes& bundle, std::string_view key) {
  return RenamedIn(bundle, engine::AssetKind::Template, key);
}

base::Bytes Rezipped(const base::Bytes& bundle) {
  return Rewritten(bundle, engine::Compression::None, [](engine::AssetKind, std::string text) { return text; });
}

base::Bytes RenamedResource(base::Bytes zvr, std::string_view name) {
  // Reads four bytes, lowest first. Past the end it gives 0, so a package that is too short ends
  // in the failure below rather than in a read out of bounds. The top byte is widened before its
  // shift, which could overflow an `int`.
  const auto number = [&](std::size_t at) {
    return at + 4 > zvr.size() ? 0u
                               : static_cast<std::uint32_t>(zvr[at] | zvr[at + 1] << 8 | zvr[at + 2] << 16 |
                                                            static_cast<std::uint32_t>(zvr[at + 3]) << 24);
  };
  // The table's start depends on the number at 5: with 2 there, it begins at 13 + 12 = 25, and its
  // second row of 12 bytes at 37. Each row starts with the hash.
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
