#pragma once

#include <functional>

#include "base/errors.h"

namespace tessaly::desktop {

/// Why a program cannot start, in one line that tells the user what to do about it.
struct LaunchError : base::Error {
  using Error::Error;
};

/// Runs the body of a `main`, with SIGINT and SIGTERM at their default actions however the program was started. An
/// exception becomes one line on standard error and a failing exit status.
int RunProgram(std::string_view name, const std::function<void()>& body);

}  // namespace tessaly::desktop
