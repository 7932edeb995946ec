#pragma once

#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "engine/native/native_value.h"

namespace tessaly::platform {

/// The native plug-ins. 13 is unassigned, and `EngineUtils` has no class.
enum class AndroidModule {
  Lifecycle,
  Consent,
  Ads,
  Ab,
  Analytics,
  Rate,
  EngineUtils,
  CrossPromo,
  Config,
  EnginePlugin,
  Id,
  Stability,
  ZorUtils,
  Zendesk = 14,
  WrapperAndroid,
  Crashlytics,
  AppUpdatePlugin,
  MetricsPlugin
};
TESSALY_ENUM_NAMES(AndroidModule, Lifecycle, Consent, Ads, Ab, Analytics, Rate, EngineUtils, CrossPromo, Config,
                   EnginePlugin, Id, Stability, ZorUtils, Zendesk, WrapperAndroid, Crashlytics, AppUpdatePlugin,
                   MetricsPlugin)

/// The handle of one native class.
class IAndroidNativeInvoker {
 public:
  virtual ~IAndroidNativeInvoker() = default;
  virtual engine::NativeValue CallStatic(std::string_view method, const engine::NativeValue::List& args) const = 0;
};

/// The one road to the plug-ins. A call runs at once on the calling thread, which may be any, and whatever goes wrong
/// in it reaches the caller.
class AndroidInvoker {
 public:
  template <class Result = void, class... Args>
  static Result CallStatic(AndroidModule module, std::string_view method, std::string_view logTag,
                           const Args&... args) {
    return Invoke(module, method, logTag, {engine::NativeValue(args)...}).template As<Result>();
  }

  /// Calls the method that has the name of the member.
  template <class Result = void, base::NamedEnum Method, class... Args>
  static Result CallStatic(AndroidModule module, Method method, std::string_view logTag, const Args&... args) {
    return CallStatic<Result>(module, base::EnumName(method), logTag, args...);
  }

  /// The first part of the plug-in's answer that looks like a version ("4.20.1" of "4.20.1-release"), else all of it.
  static std::string GetModuleVersion(AndroidModule module);

  /// These two throw `ArgumentError` for a module without a class.
  static const IAndroidNativeInvoker& GetNativeClass(AndroidModule module);
  static std::string_view GetNativeClassName(AndroidModule module);

 private:
  static engine::NativeValue Invoke(AndroidModule module, std::string_view method, std::string_view logTag,
                                    const engine::NativeValue::List& args);
};

/// The settings that a plug-in is started with. They expect the flag with a capital letter, which is not JSON.
inline std::string LogSettingsText(bool isLog) {
  return isLog ? R"({"logs":True})" : R"({"logs":False})";
}

}  // namespace tessaly::platform
