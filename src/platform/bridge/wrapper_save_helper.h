#pragma once

#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "base/date_time.h"

namespace tessaly::platform {

/// Keeps a small value for each key, and the value before it in case the last one is damaged. Main thread only.
///
/// On disk: `save/com.zorvane.wrappers/KEY/0.bytes` and `1.bytes`, each one whole value, written in turn; the file with
/// the later write time is the newer. A date is the eight little-endian bytes of its packed form.
///
/// A file that cannot be written, read or deleted is reported to analytics. A key that is no safe path throws.
class WrapperSaveHelper {
 public:
  /// An empty value deletes the key's files.
  static void Save(std::string_view key, base::ByteView bytes);
  static void Save(std::string_view key, base::DateTime dateTime);
  static void Delete(std::string_view key);

  /// True with an empty value, or the earliest date, for a key that was never saved; false when no file gives a value.
  static bool TryToRead(std::string_view key, base::Bytes& bytes);
  static bool TryToRead(std::string_view key, base::DateTime& dateTime);
};

}  // namespace tessaly::platform
