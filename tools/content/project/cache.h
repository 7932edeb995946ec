#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace tessaly::content {

/// Keeps the results of slow work between runs, by what went into them. Usable from several threads.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder);

  /// The result of `make`, which is called only when nothing is kept for `inputs`. They must cover all that the result
  /// depends on, with a version to raise when the code of `make` changes.
  std::string Get(std::string_view inputs, const std::function<std::string()>& make);

  /// Deletes what this run did not ask for.
  void Prune();

 private:
  std::filesystem::path _folder;
  std::mutex _mutex;
  std::set<std::string> _used;
};

/// A short name for some contents.
std::string Fingerprint(std::string_view contents);

}  // namespace tessaly::content
