/*
 * Appends events to the log file, one line each. Append builds the line before it takes the lock;
 * under the lock, Write cuts off a half-written last line if the end is not known to be whole,
 * moves a full file aside and appends. A failed write clears `_isEndKnown`, so the next one checks
 * the end again.
 */
#include "desktop/plugins/common/event_log.h"

#include <algorithm>
#include <utility>

#include "base/json.h"
#include "engine/device/device.h"

namespace tessaly::desktop {
namespace {

/// Valid parameters keep their exact text, with its order and its repeated keys.
std::string AsOneLineObject(std::string_view params) {
  if (params.empty()) return "{}";
  const auto parsed = base::TryParseJson(params);
  if (!parsed || !parsed->IsMap()) return "{\"malformed\":" + base::QuoteJson(params) + '}';
  std::string line(params);
  // In valid JSON a raw line break can only stand between tokens, so no value changes.
  std::erase_if(line, [](char c) { return c == '\n' || c == '\r'; });
  return line;
}

void DropUnfinishedLine(const base::Path& file) {
  if (!base::FileExists(file)) return;
  const std::string text = base::ReadTextFile(file);
  if (text.empty() || text.back() == '\n') return;
  // Without any line break, npos + 1 wraps to 0 and the file is emptied.
  base::ReplaceFile(file, std::string_view(text).substr(0, text.rfind('\n') + 1));
}

}  // namespace

base::Path EventLog::FilePath() {
  return engine::Device::DataFolder() / "analytics.jsonl";
}

void EventLog::Append(std::string_view event, std::string_view params) {
  const std::string line = "{\"event\":" + base::QuoteJson(event) + ",\"params\":" + AsOneLineObject(params) + "}\n";
  const std::lock_guard lock(_mutex);
  try {
    Write(line);
  } catch (const base::FileError&) {
    _isEndKnown = false;
  }
}

void EventLog::Write(std::string_view line) {
  const base::Path file = FilePath();
  if (!std::exchange(_isEndKnown, true)) DropUnfinishedLine(file);
  if (base::FileExists(file) && base::FileSize(file) >= kMaxFileBytes) {
    base::Rename(file, base::Path(file).replace_extension(".1.jsonl"));
  }
  base::OutputFile(file, base::OutputFile::Mode::Append).Write(base::AsBytes(line));
}

}  // namespace tessaly::desktop
