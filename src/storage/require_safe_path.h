#pragma once

#include "base/errors.h"
#include "base/safe_path.h"

namespace tessaly::storage {

/// `name` below `root`. Raises `IoError` for a name that would lead anywhere else.
inline std::filesystem::path RequireSafePath(const std::filesystem::path& root, std::string_view name) {
  if (auto path = base::SafePath(root, name)) return std::move(*path);
  throw base::IoError("\"" + std::string(name) + "\" is not a path inside " + root.string());
}

}  // namespace tessaly::storage
