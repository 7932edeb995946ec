// Prints each benchmark as a row: the time of one iteration, its counters, and its label. The label names the reference
// that the figure is to be read against.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

std::string FormatSeconds(double seconds) {
  const auto [scale, unit] = seconds >= 1e-4 ? std::pair(1e3, "ms") : std::pair(1e6, "us");
  char text[32];
  std::snprintf(text, sizeof text, "%.3f %s", seconds * scale, unit);
  return text;
}

class Table final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override {
    PrintRow("measurement", "time", "figures", "reference");
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        hasFailed = true;
        PrintRow(run.run_name.function_name, "failed", "", run.error_message);
        continue;
      }
      std::string figures;
      for (const auto& [name, counter] : run.counters) {
        char number[32];
        std::snprintf(number, sizeof number, "%.4g", counter.value);
        figures += (figures.empty() ? "" : ", ") + name + " " + number;
      }
      const std::string& arguments = run.run_name.args;
      PrintRow(run.run_name.function_name + (arguments.empty() ? "" : "/") + arguments,
               FormatSeconds(run.real_accumulated_time / run.iterations), figures, run.report_label);
    }
  }

  bool hasFailed = false;

 private:
  static void PrintRow(const std::string& name, const std::string& time, const std::string& figures,
                       const std::string& reference) {
    std::printf("%-34s %12s  %-40s %s\n", name.c_str(), time.c_str(), figures.c_str(), reference.c_str());
    std::fflush(stdout);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  Table table;
  benchmark::RunSpecifiedBenchmarks(&table);
  return table.hasFailed ? 1 : 0;
}
