#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaly::content {

/// Runs a program, without a shell, on `input` and returns its output. When it fails, throws a `base::Error` with what
/// it said. Usable from several threads.
std::string RunFilter(std::vector<std::string> arguments, std::string_view input);

}  // namespace tessaly::content
