#pragma once

#include <string>

#include "base/event.h"

namespace tessaly::core {

using LocalizationChangedDelegate = base::Event<const std::string&>::Handler;

/// The current language, for code that follows it but needs no texts.
class ILocalizationListener {
 public:
  /// Carries the new language code.
  base::Event<const std::string&> LocalizationChanged;

  virtual ~ILocalizationListener() = default;

  virtual std::string GetLanguageCode() const = 0;
  virtual std::string GetDefaultLanguageCode() const = 0;
  virtual bool IsArabic() const = 0;
};

}  // namespace tessaly::core
