#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "backend/backend.h"

namespace tessaly::backend {

/// One line of a switch file: a failure to play for the requests whose path matches `route`. README.md has the
/// file's form.
struct FailureSwitch {
  enum class Kind { Status, Delay, Garbage, Stall, Short, Long, Chunked, Endless, Own };

  int line = 0;
  std::string route;
  Kind kind = Kind::Status;
  /// For `Status`.
  int status = 0;
  /// For `Delay`.
  double seconds = 0;
  /// For `Stall`, `Short`, `Long` and `Chunked`.
  std::uint64_t bytes = 0;
  /// For `Own`: what `Request::failure` says.
  std::string name;
  std::optional<std::string> body;
  /// A file beside the switch file, whose bytes are the body.
  std::optional<std::string> bodyFile;
  std::vector<std::pair<std::string, std::string>> headers;
  /// How many more requests it plays for; always when absent.
  std::optional<int> times;
  /// Where the number of `times` stands in the line, so that counting down keeps the rest as it was written.
  std::pair<std::size_t, std::size_t> timesAt;
};

/// Reads a switch file. `ownFailures` are the names that the protocol plays itself. Throws `FormatError` that names
/// the line, for a line that says nothing that can be played.
std::vector<FailureSwitch> ParseFailureSwitches(std::string_view text, std::span<const std::string> ownFailures);

/// The failures that a person or a test can make a protocol play without code: the protocol's handlers read the file
/// "failures.txt" of its folder in the data folder anew at each request, and the first line whose route matches says
/// what goes wrong with the reply. Without the file, or without a matching line, the protocol answers as ever.
///
///     const FailureSwitches switches("events", {"no_edition"});
///     backend.Get("/events/api/v2/coord", switches.Guard(ListCdns));
///     // and in a handler: if (request.failure == "no_edition") ...
class FailureSwitches {
 public:
  static constexpr std::string_view kFileName = "failures.txt";

  explicit FailureSwitches(std::string folder, std::vector<std::string> ownFailures = {});

  /// `handler`, with the failures of the switch file played on its replies.
  Backend::Handler Guard(Backend::Handler handler) const;

 private:
  Reply Answer(const Site& site, const Request& request, const Backend::Handler& handler) const;
  /// The switch for `path`, counted down in the file when it plays a number of times. A file that does not read is
  /// logged, and plays nothing.
  std::optional<FailureSwitch> TakeSwitch(const Site& site, std::string_view path) const;

  std::string _folder;
  std::vector<std::string> _ownFailures;
};

}  // namespace tessaly::backend
