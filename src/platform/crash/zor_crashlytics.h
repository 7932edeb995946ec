#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/event.h"
#include "engine/scene/component.h"
#include "platform/crash/exception_logger.h"

namespace tessaly::platform {

/// Sends the exceptions that reach the engine's log, and optionally its errors, to the crash reporter. The first one
/// that is created survives scene loads; later ones do nothing.
class ZorCrashlytics final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Reports a trace the first time it is seen and once more, marked as spam, when it has come `spamCount` times.
  /// Traces that begin with the same 100 characters count as one. Any thread may call.
  static void LogException(std::string_view message, std::string_view stacktrace);

  static std::shared_ptr<IZorExceptionLogger> Implementation();
  static void SetImplementation(std::shared_ptr<IZorExceptionLogger> implementation);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  int _spamCount = 2;
  bool _errorAsNonFatal = false;
  std::optional<base::EventToken> _listener;
};

}  // namespace tessaly::platform
