#pragma once

#include <string>
#include <string_view>

namespace tessaly::events {

/// The file access of one event type, rooted at the type's module directory below the save and resources roots.
class CommonEventBinaryFilesProvider {
 public:
  virtual ~CommonEventBinaryFilesProvider() = default;

  /// Empty until the type is initialised, and for a disabled type for good.
  const std::string& ModuleDirectory() const { return _moduleDirectory; }
  void Initialize(std::string_view moduleDirectory) { _moduleDirectory = moduleDirectory; }

 private:
  std::string _moduleDirectory;
};

}  // namespace tessaly::events
