#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tessaly::base {

/// The only way in which a name from a server, a package or a link becomes a path: `name`, which may have folders
/// separated by "/", below `root`. Nothing when the name is empty or absolute, or has an empty, "." or ".." step, a
/// step too long for a file system, a backslash or a control character.
std::optional<std::filesystem::path> SafePath(const std::filesystem::path& root, std::string_view name);

}  // namespace tessaly::base
