#pragma once

#include "presentation/fonts/text_fonts_controller.h"

namespace tessaly::prompts {

/// Languages and the bundle of their fonts. Nothing is packaged to stand in for it.
using RateUsFontFileMeta = presentation::TextFontFileMeta;
using RateUsFontsProvider = presentation::TextFontsProvider;

class RateUsFontsSettings final : public presentation::TextFontsControllerSettings {};

/// Downloads the fonts for the language of the module's texts.
class RateUsFontsController final : public presentation::GroupFontsController {
 public:
  RateUsFontsController(std::shared_ptr<presentation::LocalizationControllerBase> localization,
                        const RateUsFontsSettings& settings, std::shared_ptr<net::ResourcesProvider> resourcesProvider);
};

}  // namespace tessaly::prompts
