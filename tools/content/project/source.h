#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/value.h"

namespace tessaly::content {

/// One file under `assets/`.
struct Source {
  /// Relative to `assets/`.
  std::string path;
  /// The bundle that its assets go in, as a path in the content folder. Empty for a loose file of the server.
  std::string bundle;
  /// The path without any extension, from `assets/` or from the folder of its server bundle.
  std::string name;
  std::filesystem::path file;
  /// Its place among all sources, from 1.
  std::uint32_t number = 0;

  std::string Read() const;
  /// The contents as YAML, each value knowing its file and line. Throws `base::ValueError`.
  base::Value ReadYaml() const;

  /// What `base::Value::Origin` holds for a value on that line of this file.
  std::uint32_t Origin(int line = 1) const;
  [[noreturn]] void Fail(int line, const std::string& message) const;
};

/// The halves of an origin.
std::uint32_t SourceNumberOf(std::uint32_t origin);
int LineOf(std::uint32_t origin);

}  // namespace tessaly::content
