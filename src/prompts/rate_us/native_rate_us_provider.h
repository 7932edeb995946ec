#pragma once

#include <memory>

#include "base/time_span.h"

namespace tessaly::platform {
class IZorUtils;
}

namespace tessaly::prompts {

/// What the prompt needs of the platform and its store.
class INativeRateUsProvider {
 public:
  virtual ~INativeRateUsProvider() = default;

  /// How long ago the application last stopped responding, and last crashed. Zero for never.
  virtual base::TimeSpan GetLastAnrDateTime() const = 0;
  virtual base::TimeSpan GetLastCrashDateTime() const = 0;
  /// The store's own dialog, from which no answer comes back.
  virtual void ShowRateDialog(int delayMilliseconds) = 0;
  virtual bool OpenAppInPlayStore() = 0;
};

/// Knows the ages, and has no store.
class NativeRateUsProviderMock : public INativeRateUsProvider {
 public:
  explicit NativeRateUsProviderMock(std::shared_ptr<platform::IZorUtils> zorUtils) : _zorUtils(std::move(zorUtils)) {}

  base::TimeSpan GetLastAnrDateTime() const final;
  base::TimeSpan GetLastCrashDateTime() const final;
  void ShowRateDialog(int /*delayMilliseconds*/) override {}
  bool OpenAppInPlayStore() override { return true; }

 private:
  std::shared_ptr<platform::IZorUtils> _zorUtils;
};

class NativeRateUsProviderIos final : public NativeRateUsProviderMock {
 public:
  using NativeRateUsProviderMock::NativeRateUsProviderMock;

  bool OpenAppInPlayStore() override;
};

/// A failure of the native helper reaches the caller.
class NativeRateUsProviderAndroid final : public NativeRateUsProviderMock {
 public:
  using NativeRateUsProviderMock::NativeRateUsProviderMock;

  void ShowRateDialog(int delayMilliseconds) override;
  bool OpenAppInPlayStore() override;
};

}  // namespace tessaly::prompts
