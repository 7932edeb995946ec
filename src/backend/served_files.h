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

/// The names of every file of `folder` and its subfolders, in the data folder and in the built content, in order, once
/// each. Nothing is read.
std::vector<std::string> ListServedNames(const Site& site, std::string_view folder);

/// Every file of `folder` and its subfolders, in the data folder and in the built content, by name. Where both have
/// a name, the data folder's file is the one served, and so the one described.
std::vector<ServedFile> ListServedFiles(const Site& site, std::string_view folder);

/// Of the packages "NAME/0.zvr", "NAME/1.zvr" and on of `folder`, made one for each edition of an event, the one that
/// `edition` deals: its index modulo their number, so that they come round again from the first after the last. Its
/// name is below `folder`, as "NAME/N.zvr". Nothing when there are none.
std::optional<ServedFile> DescribeEditionPackage(const Site& site, std::string_view folder, std::string_view name,
                                                 std::int64_t edition);

}  // namespace tessaly::backend
