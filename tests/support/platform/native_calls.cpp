/*
 * Lets a test stand on the native side: record what the game calls there, and send it messages.
 */
#include "support/platform/native_calls.h"

#include "desktop/plugins/common/messenger.h"
#include "engine/native/native_classes.h"
#include "engine/scene/application.h"

namespace tessaly::test {

NativeCalls ReplaceNativeMethod(std::string_view className, std::string method, engine::NativeValue result) {
  auto calls = std::make_shared<NativeCalls::element_type>();
  const auto plugin = engine::NativeClass(className);
  // A misspelt name fails here instead of defining a method that no one calls.
  if (!plugin->HasMethod(method)) throw engine::NativeError("there is no method " + method + " to replace");
  // The closure shares the list with the caller, so later calls show up in the pointer already
  // returned.
  plugin->DefineUntyped(std::move(method), [calls, result](const engine::NativeValue::List& args) {
    calls->push_back(args);
    return result;
  });
  return calls;
}

void DeliverNativeMessage(std::string_view message, std::string_view data) {
  engine::System<desktop::Messenger>().SendNow(message, data);
}

}  // namespace tessaly::test
