/*
 * Every log call ends in `Write`, which builds one entry, prints it to standard error unless it is
 * `Info`, and then raises it to the listeners. One mutex guards both the subscriptions and the
 * raising, so listeners run one at a time, whichever thread logs.
 */
#include "engine/scene/log.h"

#include <cstdio>
#include <mutex>
#include <string_view>
#include <utility>

#include "base/errors.h"

namespace tessaly::engine::Log {
namespace {

struct Listeners {
  // Recursive because a listener that logs enters `Write` again on the thread that already holds
  // the lock.
  std::recursive_mutex mutex;
  base::Event<const LogEntry&> logged;
  bool isNotifying = false;
};

/// Never freed, so that the destructors of other statics can still log.
Listeners& GetListeners() {
  static auto& listeners = *new Listeners();
  return listeners;
}

std::string DescribeOrigin(const std::source_location& where) {
  const std::string_view path = where.file_name();
  return std::string(path.substr(path.rfind('/') + 1)) + ':' + std::to_string(where.line());
}

void Write(LogLevel level, std::string message, const std::source_location& where) {
  const LogEntry entry{level, std::move(message), DescribeOrigin(where)};
  if (level != LogLevel::Info) {
    const char* label = level == LogLevel::Warning ? "warning" : "error";
    std::fprintf(stderr, "%s: %s (%s)\n", label, entry.message.c_str(), entry.origin.c_str());
  }
  Listeners& listeners = GetListeners();
  const std::scoped_lock lock(listeners.mutex);
  // A nested call leaves here with the flag still set; the outer call clears it once its listeners
  // are done.
  if (std::exchange(listeners.isNotifying, true)) return;
  listeners.logged.Raise(entry);
  listeners.isNotifying = false;
}

}  // namespace

void Info(std::string message, std::source_location where) {
  Write(LogLevel::Info, std::move(message), where);
}

void Warning(std::string message, std::source_location where) {
  Write(LogLevel::Warning, std::move(message), where);
}

void Error(std::string message, std::source_location where) {
  Write(LogLevel::Error, std::move(message), where);
}

void Exception(const std::exception& error, std::source_location where) {
  Write(LogLevel::Exception, base::DescribeError(error), where);
}

base::EventToken AddListener(std::function<void(const LogEntry&)> listener) {
  const std::scoped_lock lock(GetListeners().mutex);
  return GetListeners().logged.Subscribe(
      [listener = std::move(listener)](const LogEntry& entry) { RunLogged([&] { listener(entry); }); });
}

void RemoveListener(base::EventToken token) {
  const std::scoped_lock lock(GetListeners().mutex);
  GetListeners().logged.Unsubscribe(token);
}

}  // namespace tessaly::engine::Log
