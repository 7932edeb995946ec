/*
 * Reads back the log of the desktop's analytics, one JSON object to a line, as a list of events.
 * Nothing is cached: each call reads the whole file, and clearing removes it, after which the list
 * is empty.
 */
#include "support/platform/analytics_events.h"

#include <ostream>

#include "base/json.h"
#include "base/strings.h"
#include "desktop/plugins/common/event_log.h"

namespace tessaly::test {

std::string AnalyticsEvent::operator[](std::string_view key) const {
  const base::Value* value = params.Find(key);
  if (!value) return {};
  // Text comes without quotes and anything else as JSON, so the number 3 gives "3".
  return value->IsText() ? value->AsText() : base::ToJson(*value);
}

std::ostream& operator<<(std::ostream& out, const AnalyticsEvent& event) {
  return out << event.name << ' ' << event.json;
}

std::vector<AnalyticsEvent> AnalyticsEvents(std::string_view name) {
  constexpr std::string_view kBeforeParams = ",\"params\":";
  const base::Path file = desktop::EventLog::FilePath();
  if (!base::FileExists(file)) return {};

  std::vector<AnalyticsEvent> events;
  for (const std::string& line : base::Split(base::ReadTextFile(file), '\n', base::EmptyParts::Skip)) {
    const base::Value entry = base::ParseJson(line);
    if (!name.empty() && entry.At("event").AsText() != name) continue;
    // Cuts the raw parameters out of the line without its last brace:
    // {"event":"a","params":{"n":1}} gives {"n":1}. This relies on `params` being the last member,
    // written without spaces.
    const std::size_t start = line.find(kBeforeParams) + kBeforeParams.size();
    events.push_back({entry.At("event").AsText(), entry.At("params"), line.substr(start, line.size() - start - 1)});
  }
  return events;
}

std::vector<AnalyticsEvent> HandledExceptions() {
  return AnalyticsEvents("game_handled_exception");
}

void ClearAnalyticsEvents() {
  base::RemoveFile(desktop::EventLog::FilePath());
}

}  // namespace tessaly::test
