#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/date_time.h"

namespace tessaly::backend {

/// What the protocols know about the place where they run.
struct Site {
  /// Such as "http://127.0.0.1:4000". Addresses in replies are built from this, never from a request's header.
  std::string address;
  /// For what a protocol stores, and for files that a developer puts there to be served.
  std::filesystem::path dataFolder;
  /// What the content builder made of `assets/server`.
  std::filesystem::path contentFolder;
  /// May be called on any thread.
  std::function<base::DateTime()> utcNow;

  /// The file `name` in `folder` of the data folder or, failing that, of the built content, where a bundle also answers
  /// to its name without ".bundle". It is read anew each time. Nothing for a name that leaves the folder.
  std::optional<base::Bytes> ReadServedFile(std::string_view folder, std::string_view name) const;
  /// Where that file is, by the same rules.
  std::optional<std::filesystem::path> FindServedFile(std::string_view folder, std::string_view name) const;

  /// A digest in lower-case hexadecimal, without the quotes that the clients would refuse. It covers the address too,
  /// because clients keep replies that have addresses in them.
  std::string ETagOf(base::ByteView content) const;
};

}  // namespace tessaly::backend
