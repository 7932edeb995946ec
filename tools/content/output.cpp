/*
 * Packs the project's bundles into files and brings the output folder in line with them.
 * PackBundles has to run before WriteFiles, which writes what `project.Files()` holds at that
 * moment. The list in `.written` tells the next run which files came from this one.
 */
#include "content/output.h"

#include <deque>

#include "base/files.h"
#include "base/json.h"
#include "base/strings.h"
#include "content/project/project.h"
#include "engine/assets/bundle_format.h"

namespace tessaly::content {
namespace {

// A file whose contents are the same is not touched, and so keeps its modification time.
void WriteIfChanged(const base::Path& path, const std::string& contents) {
  if (!base::FileExists(path) || base::ReadTextFile(path) != contents) base::ReplaceFile(path, contents);
}

}  // namespace

void PackBundles(Project& project) {
  for (const auto& [path, bundle] : project.Bundles()) {
    // A deque leaves its elements where they are as it grows, so references to earlier texts stay
    // valid until the bundle is written.
    std::deque<std::string> jsonTexts;
    std::vector<engine::BundleEntry> entries;
    for (const auto& [name, asset] : bundle.assets) {
      const bool isDescribed = !asset.description.IsNull();
      entries.push_back(
          {name, asset.kind,
           isDescribed ? std::as_const(jsonTexts.emplace_back(base::ToJson(asset.description))) : asset.contents});
    }
    // What is never downloaded is quicker to write and to load as it is.
    const auto compression = path.starts_with("server/") ? engine::Compression::Deflate : engine::Compression::None;
    project.AddFile(path, std::string(base::AsText(engine::WriteBundle(entries, compression))));
  }
}

void WriteFiles(Project& project, const std::filesystem::path& folder) {
  const base::Path listFile = folder / ".written";
  if (base::FileExists(listFile)) {
    // The list ends in a line break, and the empty part after it would stand for the folder
    // itself.
    for (const std::string& path : base::Split(base::ReadTextFile(listFile), '\n', base::EmptyParts::Skip)) {
      if (!project.Files().contains(path)) base::RemoveFile(folder / path);
    }
  }
  std::string list;
  for (const auto& [path, contents] : project.Files()) {
    WriteIfChanged(folder / path, contents);
    list += path + "\n";
  }
  WriteIfChanged(listFile, list);
}

}  // namespace tessaly::content
