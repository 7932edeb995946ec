/*
 * Listens to the engine's log and forwards exceptions, and errors if so configured, to a
 * replaceable logger while holding back repeats. The first component created claims the shared
 * Reporter and adds the listener; an entry then gets a trace from TraceOf and is counted in
 * LogException. One mutex guards the Reporter's state.
 */
#include "platform/crash/zor_crashlytics.h"

#include <map>
#include <mutex>

#include "base/fields.h"
#include "base/unicode.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"

namespace tessaly::platform {

namespace {

constexpr std::string_view kSpamTag = "[spam] ";
constexpr std::size_t kKeyLength = 100;

struct Reporter {
  std::mutex mutex;
  std::shared_ptr<IZorExceptionLogger> implementation = std::make_shared<ZorExceptionLoggerAndroid>();
  std::map<std::string, std::int64_t> exceptions;
  // Applies until OnCreate copies the component's value, since the static LogException also works
  // without a component.
  int spamCount = 2;
  bool isInitialized = false;
};

Reporter& Shared() {
  return engine::System<Reporter>();
}

/// The log knows no stack, so the trace is one frame made of the error's type and origin.
std::string TraceOf(const engine::LogEntry& entry) {
  const bool isException = entry.level == engine::LogLevel::Exception;
  const std::string type = isException ? entry.message.substr(0, entry.message.find(':')) : "Error";
  // Shaped to match the file pattern of ParseStackTraceString. The exception "IOError: disk" with
  // origin "save.cpp:40" becomes "IOError.Logged () (at ./save.cpp:40)". An exception message
  // without a colon is used whole as the type.
  return type + ".Logged () (at ./" + entry.origin + ')';
}

void LogErrorsAndExceptions(const engine::LogEntry& entry) {
  if (entry.level < engine::LogLevel::Error) return;
  try {
    ZorCrashlytics::LogException(entry.message, TraceOf(entry));
  } catch (const std::exception& error) {
    // Whoever logs is often handling a failure already, and must not be handed another.
    engine::Log::Warning("A crash report was lost: " + base::DescribeError(error));
  }
}

void LogExceptions(const engine::LogEntry& entry) {
  if (entry.level == engine::LogLevel::Exception) LogErrorsAndExceptions(entry);
}

}  // namespace

void ZorCrashlytics::Describe(base::Fields& fields) {
  fields.Optional("spamCount", _spamCount);
  fields.Optional("errorAsNonFatal", _errorAsNonFatal);
}

void ZorCrashlytics::OnCreate() {
  {
    const std::scoped_lock lock(Shared().mutex);
    // Tests and claims in one step under the lock. A later component leaves before it gets a
    // listener, so its OnDestroy has nothing to remove.
    if (std::exchange(Shared().isInitialized, true)) return;
    Shared().spamCount = _spamCount;
  }
  GetNode().KeepAcrossScenes();
  _listener = engine::Log::AddListener(_errorAsNonFatal ? &LogErrorsAndExceptions : &LogExceptions);
}

void ZorCrashlytics::OnDestroy() {
  if (_listener) engine::Log::RemoveListener(*_listener);
}

void ZorCrashlytics::LogException(std::string_view message, std::string_view stacktrace) {
  std::unique_lock lock(Shared().mutex);
  const std::int64_t count = ++Shared().exceptions[std::string(base::CutToCharacters(stacktrace, kKeyLength))];
  // With a spamCount of 3, the first and third calls for a trace are sent, the third with the tag;
  // the second and all after the third are dropped. With 1, only the first is sent, untagged.
  if (count != 1 && count != Shared().spamCount) return;
  // Implementation() takes the same mutex, which is not recursive, so holding it here would block
  // this thread for good.
  lock.unlock();
  Implementation()->LogException(std::string(count == 1 ? "" : kSpamTag).append(message), stacktrace);
}

std::shared_ptr<IZorExceptionLogger> ZorCrashlytics::Implementation() {
  const std::scoped_lock lock(Shared().mutex);
  // The returned pointer shares ownership, so a logger replaced during a call lives until that
  // call ends.
  return Shared().implementation;
}

void ZorCrashlytics::SetImplementation(std::shared_ptr<IZorExceptionLogger> implementation) {
  const std::scoped_lock lock(Shared().mutex);
  // Null restores the Android logger, so that LogException always has an object to call.
  Shared().implementation = implementation ? std::move(implementation) : std::make_shared<ZorExceptionLoggerAndroid>();
}

}  // namespace tessaly::platform
