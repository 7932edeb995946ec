// Crash reports: they go to the event log.

#include <cstdlib>

#include "base/json.h"
#include "desktop/plugins/common/event_log.h"
#include "desktop/plugins/common/ignored_calls.h"
#include "desktop/plugins/plugins.h"
#include "engine/native/native_classes.h"
#include "engine/scene/application.h"

namespace tessaly::desktop {
namespace {

using Native = std::shared_ptr<engine::NativeObject>;

// A null exception is reported with an empty message. The parameters are built as a JSON object,
// which the event log keeps as it is.
void Report(const Native& exception, bool isFatal) {
  base::Value params;
  params.Set("message", exception ? exception->Get<std::string>("message") : "");
  params.Set("fatal", isFatal);
  engine::System<EventLog>().Append("crash_report", base::ToJson(params));
}

// The method's lambda shares ownership of `answer`, so holding the outermost object of a chain
// keeps the whole chain alive.
Native ObjectThatAnswers(std::string className, std::string method, Native answer) {
  auto object = std::make_shared<engine::NativeObject>(std::move(className));
  object->Define(std::move(method), [answer] { return answer; });
  return object;
}

/// The main thread's last resort, through which the game can crash on purpose.
void InstallUncaughtExceptionHandler() {
  const auto handler = std::make_shared<engine::NativeObject>("java.lang.Thread$UncaughtExceptionHandler");
  handler->Define("uncaughtException", [](const Native& /*thread*/, const Native& exception) {
    // The report must come first: abort ends the process at once, without destructors or any later
    // code.
    Report(exception, true);
    std::abort();
  });
  // The chain is built from its far end: getMainLooper gives the looper, its getThread the thread,
  // and that one's getUncaughtExceptionHandler the handler above.
  const Native thread = ObjectThatAnswers("java.lang.Thread", "getUncaughtExceptionHandler", handler);
  const Native looper = ObjectThatAnswers("android.os.Looper", "getThread", thread);
  engine::RegisterNativeClass("android.os.Looper")->Define("getMainLooper", [looper] { return looper; });
}

}  // namespace

void InstallCrashPlugin() {
  const auto plugin = engine::RegisterNativeClass("com.zorvane.wrappers.Crashlytics");
  // Not fatal: the exception is recorded and the game goes on.
  plugin->Define("LogEngineException", [](const Native& exception) { Report(exception, false); });
  IgnoreCalls(*plugin, {"LogToFirebase", "SetFirebaseCustomValue"});
  InstallUncaughtExceptionHandler();
}

}  // namespace tessaly::desktop
