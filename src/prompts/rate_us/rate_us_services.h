/*
 * Bundles the host services that the rate-us module works with, so they can be passed around as
 * one value. Copying the struct copies the pointers, and all copies share the same services.
 */
#pragma once

#include <memory>

#include "base/ref.h"

namespace tessaly::core {
// Forward declarations are enough for the pointer fields below, and they spare includers the
// services' headers.
class IDataProvider;
class IJsonProvider;
}  // namespace tessaly::core

namespace tessaly::net {
class ResourcesProvider;
}

namespace tessaly::platform {
class IConfigController;
class IZorUtils;
}  // namespace tessaly::platform

namespace tessaly::presentation {
class CultureInfoConfig;
class ILanguageDetector;
class LocalizationControllerBase;
class TextFontsControllerBase;
}  // namespace tessaly::presentation

namespace tessaly::prompts {

/// What the host lends the rate-us module.
struct RateUsServices {
  // Holds the win count, prompt schedule and failure counts between runs.
  std::shared_ptr<core::IDataProvider> DataProvider;
  std::shared_ptr<core::IJsonProvider> JsonProvider;
  std::shared_ptr<platform::IConfigController> ConfigController;
  // Source of the crash and ANR ages.
  std::shared_ptr<platform::IZorUtils> ZorUtils;
  std::shared_ptr<net::ResourcesProvider> ResourcesProvider;
  std::shared_ptr<presentation::ILanguageDetector> LanguageDetector;
  std::shared_ptr<presentation::LocalizationControllerBase> ProjectLocalizationController;
  std::shared_ptr<presentation::TextFontsControllerBase> ProjectFontsController;
  base::Ref<presentation::CultureInfoConfig> CultureInfoConfig;

  /// Each by the type it has here.
  static RateUsServices FromProjectContext();
};

}  // namespace tessaly::prompts
