/*
 * Turns limits into ranges with their wording, and prints each figure as a row of a table. The
 * functions that make a limit set its two ends and its reference. Reporting then tests the figure
 * against the ends, both included, while the comparison column is only for the reader. A limit
 * keeps bare numbers, so a figure must come in the unit its limit was made in.
 */
#include "support/figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tessaly::bench {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// To three digits, and without an exponent.
std::string Show(double value) {
  // Whole numbers, zero among them, take no decimals and never reach the logarithm, which has no
  // finite value at zero. Otherwise 12.34 gives 2 - 1 = 1 decimal, "12.3", and 0.0456 gives 2 + 2
  // = 4, "0.0456".
  const int decimals =
      value == std::round(value) ? 0 : std::clamp(2 - int(std::floor(std::log10(std::abs(value)))), 0, 4);
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Show(Quantity quantity) {
  // 0.0456 ms becomes "45.6 us", while zero stays "0 ms". The absolute value lets small negative
  // differences change unit too.
  if (quantity.unit == "ms" && quantity.value != 0 && std::abs(quantity.value) < 0.1) {
    return Show(quantity.value * 1000) + " us";
  }
  return Show(quantity.value) + (quantity.unit.empty() ? "" : " ") + std::string(quantity.unit);
}

/// A round number as it was written in the source.
std::string ShowExactly(Quantity quantity) {
  // Drops trailing zeros: 1.5 stays "1.5", where Show would give "1.50".
  char text[32];
  std::snprintf(text, sizeof text, "%g", quantity.value);
  return text + std::string(quantity.unit.empty() ? "" : " ").append(quantity.unit);
}

std::string Compare(Quantity figure, const Limit& limit) {
  switch (limit.comparison) {
    case Limit::Comparison::Ratio:
      return Show(figure.value / limit.reference) + " x";
    case Limit::Comparison::Difference:
      // A negative difference brings its own minus sign, so only the others need a sign added: 5
      // ms beside 3 ms gives "+2 ms".
      return (figure.value < limit.reference ? "" : "+") + Show({figure.value - limit.reference, figure.unit});
    case Limit::Comparison::None:
      break;
  }
  return {};
}

/// scripts/bench counts the verdicts by the last column.
void PrintRow(const std::array<std::string, 6>& cells) {
  // The widths are minimums: a longer cell pushes the later ones right and is not cut.
  std::printf("%-58s %10s  %-36s %11s  %-18s %s\n", cells[0].c_str(), cells[1].c_str(), cells[2].c_str(),
              cells[3].c_str(), cells[4].c_str(), cells[5].c_str());
  // Lets a row through at once even when the output is a pipe, so it survives a later crash.
  std::fflush(stdout);
}

}  // namespace

Limit AtMost(Quantity most) {
  return {-kEndless, most.value, most.value == 0 ? "none" : "at most " + ShowExactly(most)};
}

Limit AtLeast(Quantity least) {
  return {least.value, kEndless, "at least " + ShowExactly(least)};
}

// Both ends must share a unit, as only their values are compared.
Limit Between(Quantity least, Quantity most) {
  return {least.value, most.value, ShowExactly(Count(least.value)) + " to " + ShowExactly(most)};
}

// A factor of 2 on a reference of 16 ms sets the upper end at 32 ms, with the rule "at most 2 x".
Limit AtMostTimes(double factor, std::string referenceName, Quantity reference) {
  return {.least = -kEndless,
          .most = factor * reference.value,
          .rule = "at most " + ShowExactly({factor, "x"}),
          .comparison = Limit::Comparison::Ratio,
          .referenceName = std::move(referenceName),
          .reference = reference.value};
}

Limit AtMostAbove(Quantity margin, std::string referenceName, Quantity reference) {
  return {.least = -kEndless,
          .most = reference.value + margin.value,
          .rule = "at most +" + ShowExactly(margin),
          .comparison = Limit::Comparison::Difference,
          .referenceName = std::move(referenceName),
          .reference = reference.value};
}

// The endless margin admits every finite figure, and the empty rule makes the report print "-" in
// place of a verdict.
Limit Beside(std::string referenceName, Quantity reference) {
  Limit limit = AtMostAbove({kEndless, reference.unit}, std::move(referenceName), reference);
  limit.rule.clear();
  return limit;
}

void PrintHeading() {
  PrintRow({"figure", "measured", "reference", "compared", "limit", "verdict"});
}

void Report(std::string_view what, Quantity figure, const Limit& limit) {
  const bool hasReference = limit.comparison != Limit::Comparison::None;
  // A figure that is not a number fails both comparisons and so counts as missed.
  const bool isMet = figure.value >= limit.least && figure.value <= limit.most;
  const char* verdict = isMet ? "met" : "MISSED";
  PrintRow({std::string(what), Show(figure),
            hasReference ? limit.referenceName + ": " + Show({limit.reference, figure.unit}) : "",
            Compare(figure, limit), limit.rule, limit.rule.empty() ? "-" : verdict});
}

void ReportFailure(std::string_view what, std::string_view reason) {
  // Only the reason's first line is kept, so that a failure stays one row with its verdict last.
  PrintRow({std::string(what), "", std::string(reason.substr(0, reason.find('\n'))), "", "", "FAILED"});
}

}  // namespace tessaly::bench
