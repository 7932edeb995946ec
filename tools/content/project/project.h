#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/project/cache.h"
#include "content/project/source.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/resources.h"

namespace tessaly::content {

/// An asset on its way into a bundle. Templates, data assets and sprites have a description, the rest contents.
struct BuiltAsset {
  engine::AssetKind kind;
  std::uint32_t origin = 0;
  base::Value description;
  std::string contents;
};

struct BuiltBundle {
  std::map<std::string, BuiltAsset> assets;
  /// By domain. The keys of the built-in bundle hold in every bundle.
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> keys;
};

/// One run of the content builder, as its steps see it: the sources that nobody has claimed yet, what has been made so
/// far, and the errors found.
class Project {
 public:
  Project(const std::filesystem::path& assetsFolder, const std::filesystem::path& cacheFolder);

  /// Takes the unclaimed sources whose path matches a shell pattern, in which `*` also matches "/". In path order.
  std::vector<Source> Claim(const std::string& pattern);
  /// Claims sources and runs `handle` on each, as `Try` does.
  void ForEach(const std::string& pattern, const std::function<void(const Source&)>& handle);

  /// Runs `work` and records an exception that leaves it as an error: at the place that a `base::ValueError` names, or
  /// else at `origin`. Usable from several threads.
  void Try(std::uint32_t origin, const std::function<void()>& work);

  /// Throws when the bundle has an asset of that name already.
  void Add(const std::string& bundle, const std::string& name, BuiltAsset asset);
  /// A data asset of a registered class.
  void AddData(const std::string& bundle, const std::string& name, std::string_view type, base::Value fields);
  /// A `TextAsset`.
  void AddText(const std::string& bundle, const std::string& name, std::string contents);
  /// A file outside any bundle, by its path in the content folder.
  void AddFile(const std::string& path, std::string contents);
  /// Lets the fields declared with `Fields::Key` in `domain` hold `key`.
  void AddKey(const std::string& bundle, const std::string& domain, std::string key);

  /// By path in the content folder.
  std::map<std::string, BuiltBundle>& Bundles() { return _bundles; }
  std::map<std::string, std::string>& Files() { return _files; }
  Cache& GetCache() { return _cache; }

  /// "FILE:LINE".
  std::string Place(std::uint32_t origin) const;
  /// Each as "FILE:LINE: error: MESSAGE", in the order of the sources.
  std::vector<std::string> Errors() const;

 private:
  std::filesystem::path _assetsFolder;
  Cache _cache;
  std::vector<Source> _sources;
  std::vector<bool> _isClaimed;
  std::map<std::string, BuiltBundle> _bundles;
  std::map<std::string, std::string> _files;
  std::mutex _errorsMutex;
  std::set<std::pair<std::uint32_t, std::string>> _errors;
};

inline const std::string kBuiltIn(engine::Resources::kBuiltInBundle);

}  // namespace tessaly::content
