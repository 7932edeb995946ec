/*
 * Joins lines, and writes or reads them below the desktop folder, turning each IoError into a log
 * entry instead of passing it to the caller.
 */
#include "level_tools/files/desktop_files.h"

#include "base/files.h"
#include "base/format.h"
#include "base/safe_path.h"
#include "engine/device/device.h"
#include "engine/scene/log.h"

namespace tessaly::level_tools {
namespace {

// An empty folder puts the file directly on the desktop; otherwise "a" and "b.txt" give "a/b.txt".
// A refused path throws IoError, so callers build the path inside their try blocks.
base::Path DesktopPath(std::string_view folder, std::string_view name) {
  const std::string relative = folder.empty() ? std::string(name) : base::Format("{0}/{1}", folder, name);
  const auto path = base::SafePath(engine::Device::DesktopFolder(), relative);
  if (!path) throw base::IoError("\"" + relative + "\" is not the name of a file on the desktop");
  return *path;
}

}  // namespace

// The last line is ended too: "a" and "b" give "a\nb\n", and no lines give an empty text.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).push_back('\n');
  return text;
}

void WriteDesktopFile(std::string_view folder, std::string_view name, const std::vector<std::string>& lines) {
  try {
    base::ReplaceFile(DesktopPath(folder, name), JoinLines(lines));
  } catch (const base::IoError& error) {
    engine::Log::Error(base::Format("The export failed: {0}", error.what()));
  }
}

std::optional<std::string> ReadDesktopFile(std::string_view folder, std::string_view name) {
  try {
    return base::ReadTextFile(DesktopPath(folder, name));
  } catch (const base::IoError& error) {
    engine::Log::Error(base::Format("The import failed: {0}", error.what()));
    return std::nullopt;
  }
}

}  // namespace tessaly::level_tools
