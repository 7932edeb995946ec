#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

namespace tessaly::backend {

struct Site;

/// A package or other file that a protocol serves, described from the file as served, so that no size, version or
/// etag in a reply is ever written by hand.
struct ServedFile {
  /// Below the folder, with "/" between folders: what a relative address in a reply names.
  std::string name;
  std::uint64_t size = 0;
  /// `Site::ETagOf` of the bytes.
  std::string etag;
  /// When the file last changed, UTC, in whole seconds.
  base::DateTime stamp;

  /// The stamp in Unix seconds, for the protocols whose versions are numbers.
  std::uint32_t Version() const;
  /// The stamp as "yyyy-MM-ddTHH:mm:ssZ".
  std::string StampText() const;
};

/// The file `name` of `folder` as `Site::ReadServedFile` finds it; nothing when there is none.
std::optional<ServedFile> DescribeServedFile(const Site& site, std::string_view folder, std::string_view name);

/// Every file of `folder` and its subfolders, in the data folder and in the built content, by name. Where both have
/// a name, the data folder's file is the one served, and so the one described.
std::vector<ServedFile> ListServedFiles(const Site& site, std::string_view folder);

}  // namespace tessaly::backend
