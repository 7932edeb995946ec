#pragma once

#include <exception>
#include <functional>
#include <source_location>
#include <string>

#include "base/event.h"

namespace tessaly::engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  /// For an exception, its type and message: "FormatError: not a number".
  std::string message;
  /// Where it was logged or caught.
  std::string origin;
};

/// The engine's log, usable from any thread. Warnings and worse go to standard error, and fail any test that did not
/// expect them from the level `Error` up.
namespace Log {

void Info(std::string message, std::source_location where = std::source_location::current());
void Warning(std::string message, std::source_location where = std::source_location::current());
void Error(std::string message, std::source_location where = std::source_location::current());
void Exception(const std::exception& error, std::source_location where = std::source_location::current());

/// A listener runs on the thread that logs, one at a time. What it logs itself reaches no listener.
base::EventToken AddListener(std::function<void(const LogEntry&)> listener);
void RemoveListener(base::EventToken token);

}  // namespace Log

/// Runs `action`; an exception that leaves it is logged and goes no further.
template <class Action>
void RunLogged(Action&& action, std::source_location where = std::source_location::current()) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Exception(error, where);
  }
}

}  // namespace tessaly::engine
