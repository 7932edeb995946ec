#pragma once

#include <array>
#include <exception>
#include <string>
#include <string_view>

namespace tessaly::core {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// Somewhere to write log lines.
class IZorLogger {
 public:
  virtual ~IZorLogger() = default;

  virtual void Log(std::string_view message) = 0;
  virtual void LogWarning(std::string_view message) = 0;
  virtual void LogError(std::string_view message) = 0;
  virtual void LogAssert(std::string_view message) = 0;
  virtual void LogException(const std::exception& exception) = 0;
};

/// Collects the lines in one text a level. A level that is no member of `LogType` throws.
class StringBuilderLog final : public IZorLogger {
 public:
  void Log(std::string_view message, LogType logType);
  void Log(std::string_view message) override { Log(message, LogType::Log); }
  void LogWarning(std::string_view message) override { Log(message, LogType::Warning); }
  void LogError(std::string_view message) override { Log(message, LogType::Error); }
  void LogAssert(std::string_view message) override { Log(message, LogType::Assert); }
  void LogException(const std::exception& exception) override;

  const std::string& GetLog(LogType logType) const;
  /// All levels, the gravest first.
  std::string GetLog() const;

 private:
  std::array<std::string, 5> _builders;
};

/// Writes to the engine's log, which has no level for assertions.
class EngineLog final : public IZorLogger {
 public:
  void Log(std::string_view message) override;
  void LogWarning(std::string_view message) override;
  void LogError(std::string_view message) override;
  void LogAssert(std::string_view) override {}
  void LogException(const std::exception& exception) override;
};

}  // namespace tessaly::core
