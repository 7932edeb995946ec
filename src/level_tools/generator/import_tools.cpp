/*
 * Reads letter sets from a desktop file into a first-in, first-out queue and compares such sets by
 * their letters. A line loses its tabs and outer blanks and is lowercased, then is kept only if it
 * has the board's length and holds nothing but a to z. Levels leave from the front, while the
 * check for a known level scans whatever still waits.
 */
#include "level_tools/generator/import_tools.h"

#include <algorithm>

#include "base/format.h"
#include "base/strings.h"
#include "engine/scene/log.h"
#include "level_tools/files/desktop_files.h"
#include "level_tools/files/lines.h"

namespace tessaly::level_tools {
namespace {

// Left in place, it would add three bytes to the length of the first line, which would then fail
// the check against the tile count.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLetter(char character) {
  return character >= 'a' && character <= 'z';
}

}  // namespace

bool HaveSameLetters(std::string_view level, std::string_view other) {
  // One tally serves both texts: the first counts up, the second down. "aab" against "abb" leaves
  // a at 1 and b at -1, so they differ.
  std::array<int, 26> difference{};
  for (const char letter : level) {
    if (IsLetter(letter)) ++difference[letter - 'a'];
  }
  for (const char letter : other) {
    if (IsLetter(letter)) --difference[letter - 'a'];
  }
  return difference == decltype(difference){};
}

void LevelGeneratorImportTools::ImportPresets(const LevelGeneratorSettings& settings, BoardSize size) {
  std::optional<std::string> text = ReadDesktopFile(settings.GeneratedDesktopFolderName, settings.ImportFileName);
  if (!text) return;
  // Spreadsheets put one in front of the first line.
  if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());

  ForEachLine(*text, [&](std::string_view line, int number) {
    const std::string level = base::ToLowerAscii(base::Trim(base::ReplaceAll(line, "\t", "")));
    // A line of another length, such as a blank one, is passed over without a log entry.
    if (std::ssize(level) != size.Tiles()) return;
    if (std::ranges::all_of(level, IsLetter)) {
      _importedPresets.push_back(level);
    } else {
      engine::Log::Error(base::Format("{0}:{1}: the letters must be a to z", settings.ImportFileName, number));
    }
  });
}

std::optional<std::string> LevelGeneratorImportTools::GetImportedLevel(int index) const {
  if (index < 0 || index >= std::ssize(_importedPresets)) return std::nullopt;
  return _importedPresets[index];
}

std::optional<std::string> LevelGeneratorImportTools::ExtractLevel() {
  std::optional<std::string> level = GetImportedLevel(0);
  // `level` is a copy, so the erase does not touch it. The levels behind it move down one index.
  if (level) _importedPresets.erase(_importedPresets.begin());
  return level;
}

bool LevelGeneratorImportTools::IsLevelInImportedPresets(std::string_view level) const {
  return std::ranges::any_of(_importedPresets, [&](const std::string& other) { return HaveSameLetters(level, other); });
}

}  // namespace tessaly::level_tools
