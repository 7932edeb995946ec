/*
 * Walks a data directory, writes a manifest of its folders and files into it as JSON, and runs the
 * packer tool on both. `PackData` begins with `CreateZvrDataContentFileData`, so the manifest is
 * fresh on each run. Expected failures go through `Fail`, which sets the message and gives false.
 */
#include "storage/zvr/zvr_data_packer.h"

#include <unistd.h>

#include "base/files.h"
#include "base/strings.h"
#include "core/json/json_provider.h"
#include "storage/zvr/child_process.h"
#include "storage/zvr/data_utils.h"
#include "storage/zvr/zvr_content.h"

namespace tessaly::storage {
namespace {

constexpr bool kCompressData = true;
constexpr std::string_view kPackerFileName = "zvrpacker";

/// Adds the directory `relative` below `root`, and then its subdirectories.
void HandleDirectory(const base::Path& root, const base::Path& relative, ZvrContentData& data) {
  ZvrContentCategory category{.category = relative};
  for (const base::Path& file : base::ListFiles(root / relative)) {
    const std::string fileName = file.filename();
    // A manifest left by an earlier run is neither counted nor listed here; a file of that name in
    // a subfolder is treated like the others.
    if (relative.empty() && fileName == ZVRDataPacker::kContentFile) continue;
    ++category.count;
    // True for ".keep", whose only dot comes first: it is counted in the category but gets no
    // resource entry.
    const bool isOnlyExtension = fileName.rfind('.') == 0;
    if (isOnlyExtension) continue;
    // The name drops the extension and the path keeps it: "icon.png" in "ui" gives "ui/icon" and
    // "/ui/icon.png".
    data.resources.push_back({.name = relative / file.stem(), .path = "/" + (relative / fileName).string()});
  }
  data.categories.push_back(category);
  for (const base::Path& folder : base::ListFolders(root / relative)) {
    HandleDirectory(root, relative / folder.filename(), data);
  }
}

std::optional<base::Path> GetPackerScriptPath(const base::Path& toolDirectory) {
  for (const base::Path& file : base::ListFiles(toolDirectory)) {
    // Part of the file name is enough, and the first match that this process may execute is taken.
    if (base::Contains(file.filename().native(), kPackerFileName) && ::access(file.c_str(), X_OK) == 0) return file;
  }
  return std::nullopt;
}

bool Fail(std::string& message, std::string reason) {
  message = std::move(reason);
  return false;
}

}  // namespace

bool ZVRDataPacker::CreateZvrDataContentFileData(const Path& dataPath, std::string& message) const {
  message.clear();
  if (!base::FolderExists(dataPath)) return Fail(message, "Wrong ZvrData Directory");
  ZvrContentData data{.package_name = DataUtils::GetDirectoryName(dataPath), .compress = kCompressData};
  // The manifest's own entry comes first, under a fixed name, so readers can find it without
  // knowing the package.
  if (!_skipContentFile) data.resources.push_back({ZvrContentData::kResourceName, std::string("/") + kContentFile});
  HandleDirectory(dataPath, {}, data);
  base::WriteFile(dataPath / kContentFile, _jsonProvider->ToJson(data));
  return true;
}

bool ZVRDataPacker::PackData(const Path& packerPath, const Path& dataPath, const Path& outputPath,
                             std::string& message) const {
  // The manifest is already written when a later check fails, and it stays in `dataPath`.
  if (!CreateZvrDataContentFileData(dataPath, message)) return false;
  if (!base::FolderExists(packerPath)) return Fail(message, "Wrong ZvrPacker Directory");
  const std::optional<Path> tool = GetPackerScriptPath(packerPath);
  if (!tool) return Fail(message, "Can't Find ZvrPacker");
  if (outputPath.empty()) return Fail(message, "Output directory was not selected");
  // Each item reaches the tool as one argument, so paths with spaces need no quotes.
  ChildOutcome outcome = RunChildProcess(*tool, {"-i", dataPath, "-o", outputPath, "-c", dataPath / kContentFile});
  return outcome.isSuccess || Fail(message, std::move(outcome.output));
}

}  // namespace tessaly::storage
