#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"

namespace tessaly::presentation {

class LocalizationBinaryFiles;
class TextFontsControllerSettings;

/// Holds the game's languages against its font groups.
class LocalizationSettingsChecker {
 public:
  LocalizationSettingsChecker(base::Ref<LocalizationBinaryFiles> files, base::Ref<TextFontsControllerSettings> fonts)
      : _files(std::move(files)), _fonts(std::move(fonts)) {}

  /// Each "no" is reported.
  bool HasFontForCode(std::string_view code) const;
  std::vector<std::string> GetLangCodes() const;

 private:
  base::Ref<LocalizationBinaryFiles> _files;
  base::Ref<TextFontsControllerSettings> _fonts;
};

}  // namespace tessaly::presentation
