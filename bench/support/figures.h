#pragma once

#include <string>
#include <string_view>

// The table that scripts/bench prints. A benchmark measures a figure and its reference in the same run, then adds a
// row:
//
//     Report("a save", Ms(save), AtMostTimes(1.5, "a bare write", Ms(bare)));

namespace tessaly::bench {

struct Quantity {
  double value;
  std::string_view unit;
};

inline Quantity Ms(double milliseconds) {
  return {milliseconds, "ms"};
}
inline Quantity MiB(double mebibytes) {
  return {mebibytes, "MiB"};
}
inline Quantity Percent(double percent) {
  return {percent, "%"};
}
inline Quantity Count(double count) {
  return {count, ""};
}

/// What a figure has to keep to, in the figure's own unit.
struct Limit {
  enum class Comparison { None, Ratio, Difference };

  double least;
  double most;
  /// The limit in words; empty for a figure that is given only as information.
  std::string rule;
  Comparison comparison = Comparison::None;
  std::string referenceName;
  double reference = 0;
};

Limit AtMost(Quantity most);
Limit AtLeast(Quantity least);
Limit Between(Quantity least, Quantity most);
Limit AtMostTimes(double factor, std::string referenceName, Quantity reference);
Limit AtMostAbove(Quantity margin, std::string referenceName, Quantity reference);
/// No limit, only something to read the figure against.
Limit Beside(std::string referenceName, Quantity reference);

void PrintHeading();
void Report(std::string_view what, Quantity figure, const Limit& limit);
/// For a benchmark that could not take its measurement.
void ReportFailure(std::string_view what, std::string_view reason);

}  // namespace tessaly::bench
