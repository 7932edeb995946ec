/*
 * Turns a logged message and a textual stack trace into Java objects for the native crash
 * reporter. LogException splits the message into name and reason, and RecordCustomException builds
 * the exception with the frames that ParseStackTraceString reads. No state is kept between calls.
 */
#include "platform/crash/exception_logger.h"

#include "base/numbers.h"
#include "base/regex.h"
#include "base/strings.h"
#include "engine/native/native_classes.h"

namespace tessaly::platform {

namespace {

constexpr std::string_view kCrashlyticsClassPath = "com/zorvane/wrappers/Crashlytics";
constexpr std::string_view kRuntimeFilenameUnknownString = "<filename unknown>";

const std::string kFrameArgsRegex = R"(\s?\(.*\))";
const std::string kFrameRegexWithoutFileInfo = R"((?<class>[^\s]+)\.(?<method>[^\s\.]+))" + kFrameArgsRegex;
const std::string kFrameRegexWithFileInfo = kFrameRegexWithoutFileInfo + R"( .*[/|\\](?<file>.+):(?<line>\d+))";

std::optional<StackFrame> ParseFrameString(const base::Regex& regex, std::string_view line) {
  const std::optional<base::RegexMatch> match = regex.Find(line);
  if (!match) return std::nullopt;
  const std::string className = *match->Group("class");
  // Without file information the class stands in for the file and the line is 0. The class also
  // replaces the runtime's marker for an unknown file name.
  const std::string file = match->Group("file").value_or(className);
  return StackFrame{className, *match->Group("method"), file == kRuntimeFilenameUnknownString ? className : file,
                    base::ParseInt(match->Group("line").value_or("0")).value_or(0)};
}

void RecordCustomException(std::string_view name, std::string_view reason, std::string_view stacktrace) {
  engine::NativeValue::List elements;
  for (const StackFrame& frame : ZorExceptionLoggerAndroid::ParseStackTraceString(stacktrace)) {
    const auto element = std::make_shared<engine::NativeObject>("java/lang/StackTraceElement");
    element->Set("class", frame.className);
    element->Set("method", frame.method);
    element->Set("file", frame.file);
    element->Set("line", frame.line);
    elements.emplace_back(element);
  }
  const auto exception = std::make_shared<engine::NativeObject>("java/lang/Exception");
  // The whole trace is repeated in the message, so lines that could not be read as frames still
  // reach the report.
  exception->Set("message", std::string(name).append(" : ").append(reason).append(". ").append(stacktrace));
  exception->Set("stackTrace", std::move(elements));
  engine::NativeClass(kCrashlyticsClassPath)->Call("LogEngineException", exception);
}

}  // namespace

void ZorExceptionLoggerAndroid::LogException(std::string_view message, std::string_view stacktrace) {
  // Only the first colon splits: "IOError: a: b" gives the name "IOError" and the reason "a: b".
  // Without a colon the whole message is the reason.
  const std::size_t colon = message.find(':');
  if (colon == std::string_view::npos) {
    RecordCustomException("Exception", message, stacktrace);
  } else {
    RecordCustomException(base::Trim(message.substr(0, colon)), base::Trim(message.substr(colon + 1)), stacktrace);
  }
}

std::vector<StackFrame> ZorExceptionLoggerAndroid::ParseStackTraceString(std::string_view stacktrace) {
  if (stacktrace.empty()) return {};
  const std::vector<std::string> lines = base::Split(stacktrace, '\n');
  for (const std::string& pattern : {kFrameRegexWithFileInfo, kFrameRegexWithoutFileInfo}) {
    const base::Regex regex(pattern);
    // The first line must match exactly once for a pattern to be chosen. The pattern with file
    // information has to be tried first, because the shorter one also matches such lines and would
    // lose file and line.
    if (regex.FindAll(lines.front()).size() != 1) continue;
    std::vector<StackFrame> frames;
    for (const std::string& line : lines) {
      if (auto frame = ParseFrameString(regex, line)) frames.push_back(std::move(*frame));
    }
    return frames;
  }
  // When neither pattern fits, the report is still sent, with an empty frame list.
  return {};
}

}  // namespace tessaly::platform
