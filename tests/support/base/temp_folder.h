#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "base/files.h"

namespace tessaly::test {

/// A fresh, empty folder that is removed with its content when this goes out of scope.
class TempFolder {
 public:
  TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tessaly-XXXXXX";
    if (!mkdtemp(name.data())) throw base::FileError("create", name, errno);
    _path = name;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const base::Path& Path() const { return _path; }
  base::Path operator/(const base::Path& name) const { return _path / name; }

 private:
  base::Path _path;
};

}  // namespace tessaly::test
