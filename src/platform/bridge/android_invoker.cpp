/*
 * Turns a module number into a native class and calls static methods on it. Invoke logs the method
 * name, gets the handle from GetNativeClass and passes the arguments on. Handles are made at the
 * first use of a module and kept in one cache, whose mutex covers the lookup but not the native
 * call.
 */
#include "platform/bridge/android_invoker.h"

#include <array>
#include <mutex>

#include "base/regex.h"
#include "core/logging/z_debug.h"
#include "core/logging/z_log.h"
#include "engine/native/native_classes.h"
#include "engine/scene/application.h"

namespace tessaly::platform {

namespace {

/// By the values of `AndroidModule`.
constexpr std::array<std::string_view, 19> kClassNames = {
    "com.zorvane.lifecycle.engine.LifecyclePlugin",
    "com.zorvane.consent2.engine.ConsentPlugin",
    "com.zorvane.ads.engine.AdsPlugin",
    "com.zorvane.abtest.engine.AbTestPlugin",
    "com.zorvane.analytics.engine.AnalyticsPlugin",
    "com.zorvane.rate.engine.RateDialogPlugin",
    "",
    "com.zorvane.crosspromo.engine.CrossPromoPlugin",
    "com.zorvane.config.engine.ConfigPlugin",
    "com.zorvane.modules.engine.EnginePlugin",
    "com.zorvane.identification.engine.IdentificationPlugin",
    "com.zorvane.stability.engine.StabilityPlugin",
    "com.zorvane.wrappers.ZorUtils",
    "",
    "com.zorvane.wrappers.ZendeskUtils",
    "com.zorvane.wrappers.WrapperAndroid",
    "com.zorvane.wrappers.Crashlytics",
    "com.zorvane.appupdate.engine.AppUpdatePlugin",
    "com.zorvane.metrics.engine.MetricsPlugin",
};

class AndroidNativeInvoker final : public IAndroidNativeInvoker {
 public:
  explicit AndroidNativeInvoker(std::string_view className) : _nativeClass(engine::NativeClass(className)) {}

  engine::NativeValue CallStatic(std::string_view method, const engine::NativeValue::List& args) const override {
    return _nativeClass->Invoke(method, args);
  }

 private:
  std::shared_ptr<engine::NativeObject> _nativeClass;
};

// One slot for each value of AndroidModule, empty until that module is first used. The array never
// grows or moves its elements, so a reference to a filled slot stays good after the lock is
// released.
struct HandleCache {
  std::mutex mutex;
  std::array<std::optional<AndroidNativeInvoker>, kClassNames.size()> handles;
};

}  // namespace

std::string_view AndroidInvoker::GetNativeClassName(AndroidModule module) {
  const auto index = static_cast<std::size_t>(module);
  // Two checks, because a number can lie inside the table and still have no class: EngineUtils is
  // 6, and entry 6 is empty.
  if (index >= kClassNames.size() || kClassNames[index].empty()) throw base::ArgumentOutOfRangeError("androidModule");
  return kClassNames[index];
}

const IAndroidNativeInvoker& AndroidInvoker::GetNativeClass(AndroidModule module) {
  const auto index = static_cast<std::size_t>(module);
  // Must come before the cache is indexed, since the array does not check its bounds.
  if (index >= kClassNames.size()) throw base::ArgumentError("Wrong android module type: " + base::EnumName(module));
  HandleCache& cache = engine::System<HandleCache>();
  const std::scoped_lock lock(cache.mutex);
  auto& handle = cache.handles[index];
  // The name is looked up before the slot is filled. For a module without a class that throws, the
  // slot stays empty, and the next call throws again.
  if (!handle) handle.emplace(GetNativeClassName(module));
  return *handle;
}

std::string AndroidInvoker::GetModuleVersion(AndroidModule module) {
  const auto text = CallStatic<std::string>(module, "GetModuleVersion", {});
  // The pattern is not anchored and limits the digits of each part: "v12.3" gives "12.3", "2024.1"
  // gives "24.1", and "build 7" has no match and comes back whole.
  const auto version = base::Regex(R"(\d{1,2}\.\d{1,2}(\.\d{1,3})?)").Find(text);
  return version ? version->Text() : text;
}

engine::NativeValue AndroidInvoker::Invoke(AndroidModule module, std::string_view method, std::string_view logTag,
                                           const engine::NativeValue::List& args) {
  // Only the method name is logged; the arguments are left out.
  if (core::ZLog::IsLog(logTag)) core::ZDebug::LogD(logTag, method);
  return GetNativeClass(module).CallStatic(method, args);
}

}  // namespace tessaly::platform
