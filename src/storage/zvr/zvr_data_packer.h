#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace tessaly::core {
class IJsonProvider;
}

namespace tessaly::storage {

/// Makes a package of a directory at development time: it writes the manifest, then runs `zvrpacker` over it. Errors of
/// the file system, and a tool that cannot be started, raise; the other failures give false with a message.
class ZVRDataPacker {
 public:
  using Path = std::filesystem::path;

  static constexpr const char* kContentFile = "zvr_content.json";

  /// With `skipContentFile` the manifest does not list itself, and so is not packed.
  explicit ZVRDataPacker(std::shared_ptr<core::IJsonProvider> jsonProvider, bool skipContentFile = false)
      : _jsonProvider(std::move(jsonProvider)), _skipContentFile(skipContentFile) {}

  /// Writes the manifest of `dataPath` into it.
  bool CreateZvrDataContentFileData(const Path& dataPath, std::string& message) const;
  /// `packerPath` is the directory that holds the tool. Blocks until the tool has ended; when it fails, `message` is
  /// what it printed.
  bool PackData(const Path& packerPath, const Path& dataPath, const Path& outputPath, std::string& message) const;

 private:
  std::shared_ptr<core::IJsonProvider> _jsonProvider;
  bool _skipContentFile;
};

}  // namespace tessaly::storage
