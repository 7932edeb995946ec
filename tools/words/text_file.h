#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::words {

/// Both throw when the file cannot be read or written.
std::string ReadText(const std::filesystem::path& path);
/// Replaces the file whole, by a rename: a game that has the old one mapped goes on reading it.
void WriteText(const std::filesystem::path& path, std::string_view text);

/// The parts of `text` that are not empty.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The lines of `text` that are neither empty nor `#` comments.
std::vector<std::string_view> ContentLines(std::string_view text);

}  // namespace tessaly::words
