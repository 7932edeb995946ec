#pragma once

#include <filesystem>

namespace tessaly::content {

class Project;

/// Turns each bundle into a file of the project, where later steps can find its bytes.
void PackBundles(Project& project);

/// Writes the project's files that changed, and removes those that an earlier run wrote and this one did not. Files
/// that other programs put in `folder` are left alone.
void WriteFiles(Project& project, const std::filesystem::path& folder);

}  // namespace tessaly::content
