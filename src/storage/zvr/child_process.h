#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::storage {

struct ChildOutcome {
  /// It exited, with the code 0.
  bool isSuccess = false;
  /// Its standard output.
  std::string output;
};

/// Runs a program to its end, without a shell. Raises `IoError` when it cannot be started.
ChildOutcome RunChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments);

}  // namespace tessaly::storage
