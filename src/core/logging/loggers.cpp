/*
 * Holds two log sinks: one gathers lines in memory, in a separate text for each level, and the
 * other forwards them to the engine's log.
 */
#include "core/logging/loggers.h"

#include "base/errors.h"
#include "engine/scene/log.h"

namespace tessaly::core {

namespace {

// The result indexes the five builders, so `Error` must stay the first enumerator and `Exception`
// the last, without gaps; `Warning`, for example, gives 2.
std::size_t IndexOf(LogType logType) {
  if (logType < LogType::Error || logType > LogType::Exception) throw base::ArgumentOutOfRangeError("logType");
  return static_cast<std::size_t>(logType);
}

}  // namespace

void StringBuilderLog::Log(std::string_view message, LogType logType) {
  _builders[IndexOf(logType)].append(message) += '\n';
}

void StringBuilderLog::LogException(const std::exception& exception) {
  Log(base::DescribeError(exception), LogType::Exception);
}

const std::string& StringBuilderLog::GetLog(LogType logType) const {
  return _builders[IndexOf(logType)];
}

std::string StringBuilderLog::GetLog() const {
  // Lines are grouped by level, so the order in which lines of different levels arrived is lost.
  return GetLog(LogType::Exception) + GetLog(LogType::Error) + GetLog(LogType::Assert) + GetLog(LogType::Warning) +
         GetLog(LogType::Log);
}

void EngineLog::Log(std::string_view message) {
  engine::Log::Info(std::string(message));
}

void EngineLog::LogWarning(std::string_view message) {
  engine::Log::Warning(std::string(message));
}

void EngineLog::LogError(std::string_view message) {
  engine::Log::Error(std::string(message));
}

void EngineLog::LogException(const std::exception& exception) {
  engine::Log::Exception(exception);
}

}  // namespace tessaly::core
