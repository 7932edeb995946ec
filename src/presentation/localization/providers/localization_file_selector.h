#pragma once

#include <array>

#include "presentation/localization/files/localization_file.h"

namespace tessaly::presentation {

/// Finds the file that suits a device language best.
struct LocalizationFileSelector {
  using File = std::shared_ptr<ILocalizationTextFile>;

  /// The last file of the list that matches: exactly, in code and script, in code and country, with a bare code, and
  /// in the code at all. Null where none does.
  static std::array<File, 5> SelectPreferredFiles(const LocalizationFileList& files, LocalizationLanguage language);
  /// The first of those.
  static File SelectPreferredFile(const LocalizationFileList& files, const LocalizationLanguage& language);
};

}  // namespace tessaly::presentation
