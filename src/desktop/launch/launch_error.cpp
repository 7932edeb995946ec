#include "desktop/launch/launch_error.h"

#include <cstdlib>
#include <iostream>

namespace tessaly::desktop {

int RunProgram(std::string_view name, const std::function<void()>& body) {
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
