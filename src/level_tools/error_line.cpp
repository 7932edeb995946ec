/*
 * Puts logged errors into a label: the log listener posts each message to the main thread, where
 * Show replaces the text and starts the timer that empties it.
 */
#include "level_tools/error_line.h"

#include "base/guard.h"
#include "engine/scene/log.h"
#include "engine/scene/main_thread.h"
#include "engine/text/label.h"

namespace tessaly::level_tools {

void ErrorLine::Describe(base::Fields& fields) {
  fields.Required("label", _label);
  fields.Optional("seconds", _seconds);
}

void ErrorLine::OnCreate() {
  const std::function<void(const std::string&)> show = base::Guard(this, &ErrorLine::Show);
  _listener = engine::Log::AddListener([show](const engine::LogEntry& entry) {
    if (entry.level >= engine::LogLevel::Error) engine::MainThread::Post([show, entry] { show(entry.message); });
  });
}

void ErrorLine::OnDestroy() {
  engine::Log::RemoveListener(_listener);
}

void ErrorLine::Show(const std::string& message) {
  _label->SetText(message);
  // Ends the timer of the previous message, which would otherwise clear the new one too early.
  StopAllRoutines();
  StartRoutine(ClearLater());
}

engine::Routine ErrorLine::ClearLater() {
  co_await engine::RealSeconds(_seconds);
  _label->SetText("");
}

}  // namespace tessaly::level_tools
