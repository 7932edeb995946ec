/*
 * Starts GoogleMock, runs the registered tests and returns their result.
 */
#include <gmock/gmock.h>

#include "support/sanitizer_defaults.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
