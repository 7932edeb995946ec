/*
 * Turns a folder and four numbers from the command line into a single GoogleTest test, registered
 * at run time, and runs it.
 */
#include <iostream>

#include "base/numbers.h"
#include "support/faults/doomed_player.h"
#include "support/sanitizer_defaults.h"

// The process that kills_test.cpp starts again and again.
int main(int argc, char** argv) {
  using namespace tessaly;
  testing::InitGoogleTest(&argc, argv);
  // The program's name and its five arguments make 6; at any other count each number is empty and
  // the usage is printed.
  const auto number = [&](int index) { return argc == 6 ? base::ParseInt(argv[index]) : std::nullopt; };
  const auto seed = number(2), moment = number(3), count = number(4), hours = number(5);
  if (!seed || !moment || !count || !hours) {
    std::cerr << "usage: tessaly-doomed-player FOLDER SEED MOMENT COUNT HOURS\n";
    return 2;
  }
  testing::RegisterTest("DoomedPlayer", "Plays", nullptr, nullptr, __FILE__, __LINE__, [=]() -> test::FaultTest* {
    return new test::DoomedPlayer(argv[1], *seed, static_cast<test::KillMoment>(*moment), *count, *hours);
  });
  return RUN_ALL_TESTS();
}
