#pragma once

#include <cstdint>

#include "base/enum_names.h"

namespace tessaly::net {

/// What a reply carries, which bounds its body: the engine refuses a longer declared length before reading any of the
/// body, and cuts off one that runs past the bound, and the request then fails with `engine::kHttpTooLargeError`. A
/// package written to a file is bounded by its declared size instead, where there is one.
enum class ReplyKind {
  /// A config, a catalogue, a list of CDN bases, a server's time or an acknowledgement.
  Config,
  /// The tournaments' exchange, which carries its leaderboards.
  Exchange,
  /// A month package of the daily challenge, which is taken in memory.
  MonthPackage,
  /// An archive of the content service, such as an award's picture.
  Archive,
  /// A resource of the asset server: texts, pictures, fonts.
  Resource,
  /// A package written to a file whose size nobody declared.
  PackageFile,
};
TESSALY_ENUM_NAMES(ReplyKind, Config, Exchange, MonthPackage, Archive, Resource, PackageFile)

/// The most bytes that a reply of that kind may carry.
std::uint64_t MaxReplyBytes(ReplyKind kind);

}  // namespace tessaly::net
