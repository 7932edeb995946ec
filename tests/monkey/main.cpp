/*
 * Turns the command line into a single GoogleTest test that plays one seeded session. Run parses
 * the arguments, registers a RequestedMonkey under the seed's name and returns GoogleTest's result
 * as the exit code.
 */
#include <iostream>

#include "base/numbers.h"
#include "support/monkey/monkey.h"
#include "support/sanitizer_defaults.h"

// One session of the monkey. Services are process-wide, so scripts/monkey starts a process for each seed.
namespace tessaly::test {
namespace {

struct Request {
  std::uint64_t seed;
  int inputs;
  bool isTracing;
  base::Path faultPicture;
};

class RequestedMonkey final : public Monkey {
 public:
  explicit RequestedMonkey(Request request) : _request(std::move(request)) {}

 private:
  // The options are set before Play, which runs the whole session. An exception out of Play skips
  // the summary line.
  void TestBody() override {
    const MonkeySession session = MonkeySession::Of(_request.seed);
    IsTracing = _request.isTracing;
    FaultPicture = _request.faultPicture;
    Play(session, _request.inputs);
    std::cout << session.Describe() << ": inputs " << Counts.inputs << " words " << Counts.words << " won "
              << Counts.won << " lost " << Counts.lost << " tied " << Counts.tied << " relaunches " << Counts.relaunches
              << " " << Reach.Describe() << std::endl;
  }

  Request _request;
};

int Run(int argc, char** argv) {
  // Comes first because it takes GoogleTest's own flags out of argv, which leaves the positions
  // below to this program.
  testing::InitGoogleTest(&argc, argv);
  // argc is tested before argv is read. Too few arguments and a number that does not parse both
  // end as nullopt, and so in the usage text and exit code 2.
  const auto seed = argc >= 4 ? base::ParseUInt64(argv[1]) : std::nullopt;
  const auto inputs = argc >= 4 ? base::ParseInt(argv[2]) : std::nullopt;
  if (!seed || !inputs) {
    std::cerr << "usage: tessaly-monkey SEED INPUTS FAULT-PICTURE [--trace]\n";
    return 2;
  }
  const Request request{*seed, *inputs, argc > 4 && argv[4] == std::string_view("--trace"), argv[3]};
  // The factory's return type, Monkey*, tells GoogleTest the fixture class. It captures the
  // request by copy, and GoogleTest deletes the object it returns.
  testing::RegisterTest("monkey", argv[1], nullptr, nullptr, __FILE__, __LINE__,
                        [request]() -> Monkey* { return new RequestedMonkey(request); });
  return RUN_ALL_TESTS();
}

}  // namespace
}  // namespace tessaly::test

int main(int argc, char** argv) {
  return tessaly::test::Run(argc, argv);
}
