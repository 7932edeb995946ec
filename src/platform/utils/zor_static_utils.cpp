/*
 * Answers questions about the device and the launch through one replaceable implementation, shared
 * by the whole process. The first use creates the Android one, which asks the utilities plug-in,
 * except for the debug flag, read from the application's own build class.
 */
#include "platform/utils/zor_static_utils.h"

#include "core/extensions/json.h"
#include "engine/device/device.h"
#include "engine/native/native_classes.h"
#include "platform/bridge/android_invoker.h"
#include "platform/utils/zor_utils.h"

namespace tessaly::platform {

namespace {

class ZorStaticUtilsAndroid final : public IZorStaticUtils {
 public:
  bool IsDarkMode() const override { return Call<bool>("GetIsDarkMode"); }
  float GetDeviceScale() const override { return Call<float>("GetDeviceScale"); }
  std::string GetLaunchParametersJson() const override { return Call<std::string>("GetLaunchParameters"); }
  std::string GetDeeplink() const override { return Call<std::string>("GetDeeplink"); }
  void ResetDeeplink() override { Call<void>("ResetDeeplink"); }
  bool IsDebugModuleApi() const override { return IsDebugBuild(); }
  bool IsDebugBuild() const override {
    // Package "com.example.game" leads to the class "com.example.game.BuildConfig", so that class
    // has to exist under the package name.
    return engine::NativeClass(engine::Device::PackageName() + ".BuildConfig")->Get<bool>("DEBUG");
  }

 private:
  template <class Result>
  static Result Call(std::string_view method) {
    return AndroidInvoker::CallStatic<Result>(AndroidModule::ZorUtils, method, ZorUtils::Tag);
  }
};

// Empty until first use or `SetImplementation`.
std::shared_ptr<IZorStaticUtils> current;

}  // namespace

IZorStaticUtils& ZorStaticUtils::Implementation() {
  if (!current) current = std::make_shared<ZorStaticUtilsAndroid>();
  // Meant for immediate use: a later `SetImplementation` gives up this object and may destroy it.
  return *current;
}

void ZorStaticUtils::SetImplementation(std::shared_ptr<IZorStaticUtils> implementation) {
  // Passing null brings back the Android implementation at the next question.
  current = std::move(implementation);
}

base::OrderedMap<std::string, base::Value> ZorStaticUtils::GetLaunchParametersDictionary() {
  // Asks for the launch parameters and parses them on each call; nothing is cached.
  return core::ParseJsonDotNet<base::OrderedMap<std::string, base::Value>>(GetLaunchParametersJson());
}

}  // namespace tessaly::platform
