#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "engine/assets/asset_source.h"

// A bundle is a zip file whose comment is "tessaly-bundle 1". Each entry is one asset, named NAME.KIND:
//
//     .template  JSON, as engine/scene/template.h describes it
//     .data      JSON: {"type": a registered class, "fields": {...}}
//     .sprite    JSON: {"texture": NAME, "rect": [x, y, width, height], "border": insets, "density": pixels a point},
//                in pixels from the texture's bottom-left corner
//     .texture   PNG or JPEG
//     .font      JSON: {"file": the NAME of an OpenType or TrueType file, "fields": {...}}
//     .sound     WAV
//     .text      any bytes
//
// A name that begins with a dot, like that of an atlas page, serves other assets only and is not listed. Entries of
// other kinds are ignored.

namespace tessaly::engine {

struct BundleEntry {
  std::string_view name;
  AssetKind kind;
  std::string_view contents;
};

enum class Compression { None, Deflate };

/// The same entries always give the same bytes.
base::Bytes WriteBundle(std::span<const BundleEntry> entries, Compression compression = Compression::Deflate);

/// Null for anything that is not a bundle. Only the list of entries is read now.
std::unique_ptr<AssetSource> ReadBundle(base::Bytes bytes);
/// As above; the file stays open.
std::unique_ptr<AssetSource> ReadBundleFile(const std::filesystem::path& path);

}  // namespace tessaly::engine
