#pragma once

#include <cstdint>
#include <mutex>
#include <string_view>

#include "base/files.h"

namespace tessaly::desktop {

/// Where analytics events and crash reports end: `analytics.jsonl` in the data folder, one JSON object a line,
///
///     {"event":NAME,"params":{...}}
///
/// A full file becomes `analytics.1.jsonl`, replacing the one before. Reached as `System<EventLog>()`, on any thread.
class EventLog {
 public:
  static constexpr std::int64_t kMaxFileBytes = 1024 * 1024;

  static base::Path FilePath();

  /// Parameters that are no JSON object are kept as the text "malformed". An event that cannot be written is lost
  /// without a word, since a logged error would itself come back here as a report.
  void Append(std::string_view event, std::string_view params);

 private:
  void Write(std::string_view line);

  std::mutex _mutex;
  /// A failed write, or the end of an earlier run, may have left half a line.
  bool _isEndKnown = false;
};

}  // namespace tessaly::desktop
