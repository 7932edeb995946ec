#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tessaly::content {

class Project;

/// A part of the build: it claims sources, adds assets, files and keys, or only checks.
using Step = std::function<void(Project& project)>;

/// The steps that know the game's own formats. See game_steps.cpp.
struct ExtraSteps {
  /// Run first, so they have the first choice of sources.
  std::vector<Step> generators;
  /// Run once every asset has loaded without an error; `engine::Resources` answers.
  std::vector<Step> checks;
  /// Run last, when the bundles too are among the project's files.
  std::vector<Step> packers;
};

struct Folders {
  std::filesystem::path assets;
  std::filesystem::path output;
  std::filesystem::path cache;
};

/// Builds the content and returns the errors; with any, the output stays as it was. The types that the assets name
/// must be registered, and no application may be running.
std::vector<std::string> BuildContent(const Folders& folders, const ExtraSteps& extraSteps = {});

}  // namespace tessaly::content
