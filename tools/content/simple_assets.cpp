/*
 * Each step hands ForEach a path pattern and a function that reads one source and adds its result
 * to the project. For sounds, JSON and plain files an empty bundle means a file, and any other
 * bundle an asset in it. CopyPlainFiles matches every path, so it belongs after the steps with
 * narrower patterns.
 */
#include "content/simple_assets.h"

#include "base/files.h"
#include "base/json.h"
#include "content/documents/overrides.h"
#include "content/project/project.h"
#include "content/sounds/synthesiser.h"

namespace tessaly::content {
namespace {

void AddPlainFile(Project& project, const Source& source, const std::string& path, std::string contents) {
  if (source.bundle.empty()) {
    project.AddFile(path, std::move(contents));
  } else {
    project.AddText(source.bundle, source.name, std::move(contents));
  }
}

}  // namespace

void CopyStreamingFiles(Project& project) {
  project.ForEach("*/streaming/*", [&](const Source& source) {
    // The path is cut at the first "/streaming/" and keeps that folder's name:
    // "core/streaming/a/b.txt" becomes "streaming/a/b.txt".
    project.AddFile(source.path.substr(source.path.find("/streaming/") + 1), source.Read());
  });
}

void BuildFonts(Project& project) {
  project.ForEach("*.font.yaml", [&](const Source& source) {
    base::Value fields = source.ReadYaml();
    const std::string fileName = ".fonts/" + source.name;
    project.AddText(source.bundle, fileName, base::ReadTextFile(fields.At("file").AsText()));
    // The description names the text added above in place of the installed file, and the source's
    // other keys go under "fields".
    TakeMember(fields, "file");
    project.Add(source.bundle, source.name,
                {.kind = engine::AssetKind::Font,
                 .origin = source.Origin(),
                 .description = base::Value::Map{{"file", fileName}, {"fields", std::move(fields)}}});
  });
}

void BuildSounds(Project& project) {
  project.ForEach("*.sound.yaml", [&](const Source& source) {
    // The key holds the source's whole text, so an edited sound gets a new entry. A change to
    // Synthesise alone leaves the key as it was.
    std::string wav = project.GetCache().Get("sound 1 " + source.Read(), [&] { return Synthesise(source.ReadYaml()); });
    if (source.bundle.empty()) return project.AddFile(source.name + ".wav", std::move(wav));
    project.Add(source.bundle, source.name,
                {.kind = engine::AssetKind::Sound, .origin = source.Origin(), .contents = std::move(wav)});
  });
}

void BuildJsonFiles(Project& project) {
  project.ForEach("*.json.yaml", [&](const Source& source) {
    AddPlainFile(project, source, source.name + ".json", base::ToJson(source.ReadYaml()));
  });
}

void CopyPlainFiles(Project& project) {
  project.ForEach("*", [&](const Source& source) { AddPlainFile(project, source, source.path, source.Read()); });
}

}  // namespace tessaly::content
