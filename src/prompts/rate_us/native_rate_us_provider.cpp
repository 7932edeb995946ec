/*
 * Turns the platform's crash and ANR ages into time spans and passes store requests to a native
 * helper class. The Android and iOS providers inherit the age methods from the mock and override
 * only the store actions.
 */
#include "prompts/rate_us/native_rate_us_provider.h"

#include "engine/device/device.h"
#include "engine/native/native_classes.h"
#include "platform/utils/device_utils.h"

namespace tessaly::prompts {
namespace {

constexpr char kHelperClass[] = "com.zorvane.engine.RateUsHelper";
constexpr std::int64_t kNever = -1;

base::TimeSpan AgeOf(std::int64_t seconds) {
  // Zero is the span that means "never" to callers, so -1 must not pass through as a negative age.
  return seconds == kNever ? base::TimeSpan::Zero() : base::TimeSpan::FromSeconds(static_cast<double>(seconds));
}

}  // namespace

base::TimeSpan NativeRateUsProviderMock::GetLastAnrDateTime() const {
  return AgeOf(_zorUtils->SecondsFromLastAnr());
}

base::TimeSpan NativeRateUsProviderMock::GetLastCrashDateTime() const {
  return AgeOf(_zorUtils->SecondsFromLastCrash());
}

bool NativeRateUsProviderIos::OpenAppInPlayStore() {
  return engine::Device::IsOnline();
}

void NativeRateUsProviderAndroid::ShowRateDialog(int /*delayMilliseconds*/) {
  engine::NativeClass(kHelperClass)->Call("ShowRateUsDialog");
}

bool NativeRateUsProviderAndroid::OpenAppInPlayStore() {
  engine::NativeClass(kHelperClass)->Call("OpenAppInPlayStore", engine::Device::PackageName());
  // Reached only when the helper call has returned normally.
  return true;
}

}  // namespace tessaly::prompts
