#pragma once

#include <optional>

#include "base/fields.h"
#include "level_tools/generator/settings.h"
#include "level_tools/widgets.h"

namespace tessaly::level_tools {

/// The fields of the generator's window that hold its settings.
class SettingsForm {
 public:
  void Describe(base::Fields& fields);

  /// Writes the start values.
  void InitGenerationFields();
  /// Nothing, after logging why, when a field does not hold what it should.
  std::optional<LevelGeneratorSettings> Read() const;

 private:
  using Field = base::Ref<engine::TextInput>;

  Field _minimumPopularTotalWordsField;
  Field _minimumPopularTotalWordsPerLetterField;
  Field _minimumPopularTotalWordsPerRareLetterField;
  Field _totalLevelsField;
  Field _desktopExportFilenameField;
  Field _desktopImportFilenameField;
  Field _desktopFolderField;
  Field _focusLetterField;
  Field _exportPopularField;
};

}  // namespace tessaly::level_tools
