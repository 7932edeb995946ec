#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/bytes.h"

// The files in the module's folder. Nothing here throws: a failure is reported, with the file's name as its source.

namespace tessaly::awards {

std::filesystem::path ModuleFolder();

/// Nothing for a file that is missing, which is no failure, or empty or unreadable.
std::optional<base::Bytes> ReadModuleFile(std::string_view name);
/// Tries twice. The file is afterwards either the new one or, when the answer is false, the old one.
bool WriteModuleFile(std::string_view name, base::ByteView bytes);
void DeleteModuleFile(std::string_view name);

}  // namespace tessaly::awards
