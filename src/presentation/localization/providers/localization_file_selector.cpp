/*
 * Ranks text files by how closely their languages fit a device language, with one slot for each
 * degree of fit. A single pass over the files fills the slots, and the preferred file is then the
 * first slot that is not null.
 */
#include "presentation/localization/providers/localization_file_selector.h"

#include <algorithm>

namespace tessaly::presentation {

std::array<LocalizationFileSelector::File, 5> LocalizationFileSelector::SelectPreferredFiles(
    const LocalizationFileList& files, LocalizationLanguage language) {
  using Language = LocalizationLanguage;
  using Test = bool (Language::*)(const Language&) const;
  // Strictest first: the index of a test is also the index of its slot.
  static constexpr std::array<Test, 5> kTests = {&Language::operator==, &Language::IsMatchCodeAndScript,
                                                 &Language::IsMatchCodeAndCountry, &Language::IsMatchOnlyOneCode,
                                                 &Language::IsMatchCode};
  // Only the device's side is lower-cased here, so the files' languages must be lower case
  // already.
  language.FixValues();
  std::array<File, kTests.size()> slots;
  for (const File& file : files) {
    for (const Language& own : file->Languages()) {
      // Each language counts for its strictest test only. For a device on zh, tw, hant, a file's
      // "zh" with script "hant" fills slot 1, "zh" with "tw" slot 2, bare "zh" slot 3 and "zh"
      // with "cn" slot 4.
      const auto passed = std::ranges::find_if(kTests, [&](auto test) { return (own.*test)(language); });
      if (passed != kTests.end()) slots[passed - kTests.begin()] = file;
    }
  }
  return slots;
}

LocalizationFileSelector::File LocalizationFileSelector::SelectPreferredFile(const LocalizationFileList& files,
                                                                             const LocalizationLanguage& language) {
  for (const File& file : SelectPreferredFiles(files, language)) {
    if (file) return file;
  }
  return nullptr;
}

}  // namespace tessaly::presentation
