#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::base {
class Fields;
}

namespace tessaly::storage {

struct ZvrContentCategory {
  /// The folder's path below the packed root; empty for the root itself.
  std::string category;
  int count = 0;

  void Describe(base::Fields& fields);
};

struct ZvrContentResource {
  /// What is hashed.
  std::string name;
  /// "/" and the file's path below the packed root.
  std::string path;

  /// Where the file is when `root` is the packed root. Raises for a path that would leave it.
  std::filesystem::path PathIn(const std::filesystem::path& root) const;
  void Describe(base::Fields& fields);
};

/// The manifest of a package.
struct ZvrContentData {
  static constexpr const char* kResourceName = "zvr_content";

  std::string package_name;
  bool compress = false;
  std::vector<ZvrContentCategory> categories;
  std::vector<ZvrContentResource> resources;

  void Describe(base::Fields& fields);
};

}  // namespace tessaly::storage
