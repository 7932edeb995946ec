#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "net/packages/package_contents.h"

namespace tessaly::net {

/// The one road by which a feature's screens read its stored packages: a read by a name, or a text by a key, that the
/// statement of the package's needs (the very one that its check asks) lacks logs an error, which fails a test. The
/// names that a stored file's statement gives are read once for each time that the file is written. Any thread.
class StatedReads {
 public:
  using Needs = std::function<PackageNeeds()>;

  /// Whether `needs`, the statement of the package stored at `file`, give `name`, itself or as a name that their
  /// contents name. A file that is not stored is read as nothing, so any name goes. `variant` tells statements of one
  /// file apart, such as those of a phone and a tablet; `package` names the package in the error.
  bool ExpectName(const std::filesystem::path& file, PackageForm form, const Needs& needs, std::string_view name,
                  std::string_view package, std::string_view variant = {});
  /// Whether `needs` state the text key among their own.
  static bool ExpectText(const PackageNeeds& needs, std::string_view key, std::string_view texts);

 private:
  struct Stated {
    std::filesystem::file_time_type written;
    TextKeys names;
  };

  std::mutex _mutex;
  std::map<std::pair<std::filesystem::path, std::string>, Stated, std::less<>> _stated;
};

/// The text keys that `needs` state among their own.
TextKeys StatedTextKeys(const PackageNeeds& needs);

}  // namespace tessaly::net
