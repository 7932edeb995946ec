#include "desktop/launch/launch_error.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace tessaly::desktop {

int RunProgram(std::string_view name, const std::function<void()>& body) {
  // A shell without job control starts a program in the background with SIGINT ignored, and a service manager may
  // ignore SIGTERM. An ignored signal is never delivered, and the window takes over only signals left at their default,
  // so both are set back before anything else starts.
  for (const int stopSignal : {SIGINT, SIGTERM}) std::signal(stopSignal, SIG_DFL);
  try {
    body();
    return EXIT_SUCCESS;
  } catch (const LaunchError& error) {
    std::cerr << name << ": " << error.what() << '\n';
  } catch (const std::exception& error) {
    std::cerr << name << ": " << base::DescribeError(error) << '\n';
  }
  return EXIT_FAILURE;
}

}  // namespace tessaly::desktop
