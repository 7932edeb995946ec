#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The designer's files lie in folders on the desktop. They are UTF-8 without a byte-order mark, a header or quoting.

namespace tessaly::level_tools {

/// Each line with a line feed after it.
std::string JoinLines(const std::vector<std::string>& lines);

/// Replaces the file, and makes its folder. A failure is logged, and leaves the earlier file as it was.
void WriteDesktopFile(std::string_view folder, std::string_view name, const std::vector<std::string>& lines);

/// A failure is logged and gives nothing.
std::optional<std::string> ReadDesktopFile(std::string_view folder, std::string_view name);

}  // namespace tessaly::level_tools
