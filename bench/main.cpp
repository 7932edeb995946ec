// Runs the measurements that the command line selects. Each prints its own rows: see support/figures.h.

#include <benchmark/benchmark.h>

#include <string_view>

#include "support/figures.h"

namespace {

// Replaces the library's console table: successful runs pass through silently, and only a run
// marked with an error is handed on.
class FailureReporter final : public benchmark::BenchmarkReporter {
 public:
  // Returning false would make the library skip the benchmarks.
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred) continue;
      tessaly::bench::ReportFailure(run.run_name.function_name, run.error_message);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Handled before the library parses the arguments, since it would reject this flag as
  // unrecognized.
  if (argc == 2 && argv[1] == std::string_view("--heading")) {
    tessaly::bench::PrintHeading();
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  // `Initialize` has removed the flags it knows, so anything left past the program's name ends
  // with status 2.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  FailureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
