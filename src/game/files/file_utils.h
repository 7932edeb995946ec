#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/routine.h"

namespace tessaly::game {

struct CopyFileRequest {
  std::filesystem::path From;
  std::filesystem::path To;
  bool ReplaceIfExists = false;
  /// Set when the copy has succeeded.
  bool Result = false;
};

/// Copies a file out of the application. A failure is reported, and the routine ends normally.
namespace FileUtils {

/// Does nothing when the target exists and may not be replaced. Creates its folder.
engine::Routine CopyFile(std::shared_ptr<CopyFileRequest> request);
/// Through a web request, which can read inside an application package.
engine::Routine CopyAndroid(std::shared_ptr<CopyFileRequest> request);
engine::Routine CopyDefault(std::shared_ptr<CopyFileRequest> request);

}  // namespace FileUtils

}  // namespace tessaly::game
