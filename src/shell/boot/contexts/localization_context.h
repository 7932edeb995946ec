#pragma once

#include <memory>

#include "core/di/scriptable_context.h"

namespace tessaly::net {
class ResourcesProvider;
}

namespace tessaly::presentation {
class CultureInfoConfig;
class LocalizationBinaryFiles;
class LocalizationControllerBase;
class TextFontsControllerSettings;
}  // namespace tessaly::presentation

namespace tessaly::shell {

/// Binds the texts in the device's language and, once the asset server's client is there, their fonts.
class LocalizationContext final : public core::ScriptableContext {
 public:
  LocalizationContext();
  void Describe(base::Fields& fields) override;

 private:
  void InitContainer() override;
  void BindFonts(const std::shared_ptr<net::ResourcesProvider>& resources);

  base::Ref<presentation::LocalizationBinaryFiles> _localizationFiles;
  base::Ref<presentation::CultureInfoConfig> _cultureInfoConfig;
  base::Ref<presentation::TextFontsControllerSettings> _fontsSettings;
  std::shared_ptr<presentation::LocalizationControllerBase> _controller;
};

}  // namespace tessaly::shell
