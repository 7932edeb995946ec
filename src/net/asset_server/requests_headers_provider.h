#pragma once

#include <memory>
#include <string>

#include "base/enum_names.h"

namespace tessaly::core {
class ILocalizationListener;
}
namespace tessaly::platform {
class IZorAppController;
}

namespace tessaly::net {

enum class StatusEnum { unpublished, published, draft, testing };
TESSALY_ENUM_NAMES(StatusEnum, unpublished, published, draft, testing)

/// What the asset server is told about this installation. The values go into headers: one that is not printable ASCII,
/// or has a quote, a parenthesis or a backslash, fails every request.
class IRequestsHeadersProvider {
 public:
  virtual ~IRequestsHeadersProvider() = default;

  virtual std::string ZAID() const = 0;
  virtual std::string ZUID() const = 0;
  /// In megabytes.
  virtual int RAM() const = 0;
  virtual std::string Platform() const = 0;
  virtual std::string AppVersion() const = 0;
  virtual std::string ScreenResolution() const = 0;
  virtual std::string Locale() const = 0;
  virtual std::string Status() const = 0;
};

class DefaultRequestsHeadersProvider final : public IRequestsHeadersProvider {
 public:
  DefaultRequestsHeadersProvider(std::shared_ptr<platform::IZorAppController> appController,
                                 std::shared_ptr<core::ILocalizationListener> localizationListener)
      : _appController(std::move(appController)), _localizationListener(std::move(localizationListener)) {}

  std::string ZAID() const override;
  std::string ZUID() const override;
  int RAM() const override;
  std::string Platform() const override { return "android"; }
  std::string AppVersion() const override;
  std::string ScreenResolution() const override;
  std::string Locale() const override;
  std::string Status() const override { return base::EnumName(StatusEnum::published); }

 private:
  std::shared_ptr<platform::IZorAppController> _appController;
  std::shared_ptr<core::ILocalizationListener> _localizationListener;
};

}  // namespace tessaly::net
