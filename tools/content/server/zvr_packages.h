#pragma once

#include <span>

#include "content/builder.h"
#include "content/server/records.h"

namespace tessaly::content {

/// Makes each folder "server/.../NAME.zvr/" the ZVR package "server/.../NAME.zvr", with its manifest, as the
/// development packer would. Each file is the resource named by its path in the folder without its extension: a
/// "*.record.yaml" is the record's container (see `WriteRecord`), a "*.json.yaml" JSON, a
/// "*.svg" its picture as PNG, and any other file its bytes.
/// A package with a file "NAME.editions.yaml" beside its folder is made once an edition in its place, as
/// "server/.../NAME/N.zvr" for the N-th edition from 0, each with the boards of that edition in its level records.
/// The same sources always give the same bytes.
Step BuildZvrPackages(std::span<const RecordKind> kinds = GameRecordKinds());

}  // namespace tessaly::content
