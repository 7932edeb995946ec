#pragma once

#include <string_view>

#include "base/bytes.h"

namespace tessaly::test {

/// The bundle with the first letter of `entry`'s name changed in its directory, which is where its reader finds it.
base::Bytes RenamedEntry(base::Bytes bundle, std::string_view entry);

/// The bundle with the first letter of the entry of the asset `asset` changed, whatever its kind of asset.
base::Bytes RenamedAsset(base::Bytes bundle, std::string_view asset);

/// The bundle written again with the first letter of the text key `key` changed in each of its text files.
base::Bytes RenamedTextKey(const base::Bytes& bundle, std::string_view key);

/// The bundle written again with the first letter of the text key `key` changed wherever a template names it.
base::Bytes RenamedKeyInTemplates(const base::Bytes& bundle, std::string_view key);

/// A new sound copy of the bundle: the same entries, zipped again without compression, so that its bytes differ.
base::Bytes Rezipped(const base::Bytes& bundle);

/// The ZVR package with one bit changed in the name hash of the resource `name`, in its table.
base::Bytes RenamedResource(base::Bytes zvr, std::string_view name);

}  // namespace tessaly::test
