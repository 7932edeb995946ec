#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaly::platform {

class IZorExceptionLogger {
 public:
  virtual ~IZorExceptionLogger() = default;
  virtual void LogException(std::string_view message, std::string_view stacktrace) = 0;
};

struct StackFrame {
  std::string className;
  std::string method;
  /// The class when the trace names no file.
  std::string file;
  int line = 0;

  bool operator==(const StackFrame&) const = default;
};

/// Hands a report to "LogEngineException" of the native crash reporter, as a "java/lang/Exception" with the fields
/// "message" and "stackTrace": a list of "java/lang/StackTraceElement" with "class", "method", "file" and "line".
class ZorExceptionLoggerAndroid final : public IZorExceptionLogger {
 public:
  void LogException(std::string_view message, std::string_view stacktrace) override;

  /// Reads lines of the form "Class.Method (arguments)", with or without " (at folder/file:line)". The first line
  /// decides which of the two is expected; lines of another form are left out.
  static std::vector<StackFrame> ParseStackTraceString(std::string_view stacktrace);
};

}  // namespace tessaly::platform
