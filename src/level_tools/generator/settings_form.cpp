/*
 * Turns the text fields of the generator's window into one LevelGeneratorSettings, and fills them
 * with its defaults at the start. The two readers at the top throw on bad text, and Read catches
 * that in one place, so a caller gets either a complete set of settings or none. Nothing is
 * cached: each Read parses what the fields hold at that moment.
 */
#include "level_tools/generator/settings_form.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/unicode.h"
#include "engine/scene/log.h"
#include "engine/widgets/text_input.h"

namespace tessaly::level_tools {
namespace {

int ReadNumber(const engine::TextInput& field, std::string_view what) {
  if (const auto number = base::ParseInt(field.Text())) return *number;
  throw base::FormatError(base::Format("{0} must be a whole number, not \"{1}\"", what, field.Text()));
}

// An empty field is valid and means no focus letter. Only the first character counts and its case
// does not matter, so "Qu" gives q.
char32_t ReadFocusLetter(const engine::TextInput& field) {
  // Must come first, since front() needs at least one character.
  if (field.Text().empty()) return U'\0';
  const char32_t letter = base::ToLower(base::ToUtf32(field.Text()).front());
  if (letter >= U'a' && letter <= U'z') return letter;
  throw base::FormatError(base::Format("The focus letter must be one of a to z, not \"{0}\"", field.Text()));
}

}  // namespace

void SettingsForm::Describe(base::Fields& fields) {
  fields.Required("minimumPopularTotalWordsField", _minimumPopularTotalWordsField);
  fields.Required("minimumPopularTotalWordsPerLetterField", _minimumPopularTotalWordsPerLetterField);
  fields.Required("minimumPopularTotalWordsPerRareLetterField", _minimumPopularTotalWordsPerRareLetterField);
  fields.Required("totalLevelsField", _totalLevelsField);
  fields.Required("desktopExportFilenameField", _desktopExportFilenameField);
  fields.Required("desktopImportFilenameField", _desktopImportFilenameField);
  fields.Required("desktopFolderField", _desktopFolderField);
  fields.Required("focusLetterField", _focusLetterField);
  fields.Required("exportPopularField", _exportPopularField);
}

void SettingsForm::InitGenerationFields() {
  using base::NumberText;
  // A default-constructed object supplies the values, so a changed default in the struct shows up
  // here by itself. The focus letter field is not written.
  const LevelGeneratorSettings start;
  _minimumPopularTotalWordsField->SetText(NumberText(start.MinPopularWords));
  _minimumPopularTotalWordsPerLetterField->SetText(NumberText(start.MinPopularWordsPerLetter));
  _minimumPopularTotalWordsPerRareLetterField->SetText(NumberText(start.MinPopularWordsPerRareLetter));
  _totalLevelsField->SetText(NumberText(start.TotalGeneratedLevels));
  _desktopExportFilenameField->SetText(start.ExportFileName);
  _desktopImportFilenameField->SetText(start.ImportFileName);
  _desktopFolderField->SetText(start.GeneratedDesktopFolderName);
  _exportPopularField->SetText(NumberText(start.ExportPopularRank));
}

std::optional<LevelGeneratorSettings> SettingsForm::Read() const {
  try {
    // The values are matched to members by position, with the inner braces filling the
    // RichnessLimits base. Neighbours of the same type would swap without a compile error, so keep
    // the order in step with the struct. The list is evaluated from left to right, so only the
    // first bad field is logged. The file and folder names are taken as typed.
    return LevelGeneratorSettings{
        {ReadNumber(*_minimumPopularTotalWordsField, "The popular words in all"),
         ReadNumber(*_minimumPopularTotalWordsPerLetterField, "The popular words per letter"),
         ReadNumber(*_minimumPopularTotalWordsPerRareLetterField, "The popular words per rare letter")},
        ReadNumber(*_totalLevelsField, "The levels in a batch"),
        _desktopExportFilenameField->Text(),
        _desktopImportFilenameField->Text(),
        _desktopFolderField->Text(),
        ReadFocusLetter(*_focusLetterField),
        ReadNumber(*_exportPopularField, "The last rank to export")};
  } catch (const base::FormatError& error) {
    engine::Log::Error(error.what());
    return std::nullopt;
  }
}

}  // namespace tessaly::level_tools
