/*
 * Lists and names the sources, hands each out at most once, and collects what the build steps make
 * of them. Steps claim sources, work inside Try, and add assets or files; a failure is recorded
 * and the run goes on. Of the project's own collections only the errors have a lock, so claiming
 * and adding must not happen on several threads at once.
 */
#include "content/project/project.h"

#include <fnmatch.h>

#include <algorithm>

namespace tessaly::content {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ListFiles(const fs::path& folder) {
  std::vector<std::string> paths;
  // Counts the slash too: in the folder `assets`, `assets/pages/a.yaml` loses 7 characters.
  const std::size_t prefixLength = (folder / "").native().size();
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (!entry.is_regular_file() || name == "README.md" || name.starts_with('.') || name.ends_with('~')) continue;
    paths.push_back(entry.path().native().substr(prefixLength));
  }
  // Directory iteration has no fixed order; sorting gives the same files the same numbers in each
  // run.
  std::ranges::sort(paths);
  return paths;
}

// `server/a/b.bundle/pages/c.x.yaml` gets the bundle `server/a/b.bundle` and the name `pages/c`. A
// server file outside such a folder has an empty bundle, and its name keeps `server/`.
void AssignBundleAndName(Source& source) {
  constexpr std::string_view kBundleFolder = ".bundle/";
  std::string name = source.path;
  if (name.starts_with("showcase/")) {
    source.bundle = engine::Resources::kShowcaseBundle;
  } else if (!name.starts_with("server/")) {
    source.bundle = kBuiltIn;
  } else if (const std::size_t at = name.find(kBundleFolder); at != std::string::npos) {
    source.bundle = name.substr(0, at + kBundleFolder.size() - 1);
    name.erase(0, at + kBundleFolder.size());
  }
  source.name = name.substr(0, name.find('.', name.rfind('/') + 1));
}

}  // namespace

Project::Project(const fs::path& assetsFolder, const fs::path& cacheFolder)
    : _assetsFolder(assetsFolder), _cache(cacheFolder) {
  for (const std::string& path : ListFiles(assetsFolder)) {
    Source& source = _sources.emplace_back(Source{.path = path, .file = assetsFolder / path});
    // Taken after the insertion, so numbers start at 1 and 0 can stand for no source.
    source.number = static_cast<std::uint32_t>(_sources.size());
    AssignBundleAndName(source);
  }
  _isClaimed.resize(_sources.size());
  // Both bundles exist even when nothing is added to them.
  _bundles[kBuiltIn];
  _bundles[std::string(engine::Resources::kShowcaseBundle)];
}

// A source goes to the first pattern that matches it, so a narrow pattern must be claimed before a
// wide one that covers it.
std::vector<Source> Project::Claim(const std::string& pattern) {
  std::vector<Source> claimed;
  for (std::size_t i = 0; i < _sources.size(); ++i) {
    if (_isClaimed[i] || fnmatch(pattern.c_str(), _sources[i].path.c_str(), 0) != 0) continue;
    _isClaimed[i] = true;
    claimed.push_back(_sources[i]);
  }
  return claimed;
}

void Project::ForEach(const std::string& pattern, const std::function<void(const Source&)>& handle) {
  for (const Source& source : Claim(pattern)) Try(source.Origin(), [&] { handle(source); });
}

void Project::Try(std::uint32_t origin, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    const auto* placed = dynamic_cast<const base::ValueError*>(&error);
    const std::scoped_lock lock(_errorsMutex);
    // An origin of 0 in the exception means that it knows no place. The set keeps the same message
    // at the same place once.
    _errors.emplace(placed && placed->Origin() ? placed->Origin() : origin, error.what());
  }
}

void Project::Add(const std::string& bundle, const std::string& name, BuiltAsset asset) {
  if (bundle.empty()) throw base::Error("on the server, an asset belongs in a folder named NAME.bundle");
  // When the name is taken, try_emplace leaves the first asset in place.
  const auto [existing, isNew] = _bundles[bundle].assets.try_emplace(name, std::move(asset));
  if (!isNew) throw base::Error("the asset name '" + name + "' is taken by " + Place(existing->second.origin));
}

void Project::AddData(const std::string& bundle, const std::string& name, std::string_view type, base::Value fields) {
  // Read first, because `fields` is moved from below.
  const std::uint32_t origin = fields.Origin();
  base::Value description;
  description.Set("type", type);
  description.Set("fields", std::move(fields));
  Add(bundle, name, {.kind = engine::AssetKind::Data, .origin = origin, .description = std::move(description)});
}

void Project::AddText(const std::string& bundle, const std::string& name, std::string contents) {
  Add(bundle, name, {.kind = engine::AssetKind::Text, .contents = std::move(contents)});
}

void Project::AddFile(const std::string& path, std::string contents) {
  if (!_files.try_emplace(path, std::move(contents)).second) throw base::Error("two sources make the file " + path);
}

void Project::AddKey(const std::string& bundle, const std::string& domain, std::string key) {
  _bundles[bundle].keys[domain].insert(std::move(key));
}

std::string Project::Place(std::uint32_t origin) const {
  const std::uint32_t number = SourceNumberOf(origin);
  if (number == 0) return _assetsFolder;
  return _sources.at(number - 1).file.string() + ":" + std::to_string(LineOf(origin));
}

// Takes no lock, so parallel work must have ended. Origins sort by source number and then by line,
// which gives the order of the messages.
std::vector<std::string> Project::Errors() const {
  std::vector<std::string> lines;
  for (const auto& [origin, message] : _errors) lines.push_back(Place(origin) + ": error: " + message);
  return lines;
}

}  // namespace tessaly::content
