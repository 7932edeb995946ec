/*
 * Checks that a name or text key is among those that a package's needs state, keeping a file's
 * stated names by path and variant until its write time changes.
 */
#include "net/packages/stated_reads.h"

#include <system_error>

namespace tessaly::net {

bool StatedReads::ExpectName(const std::filesystem::path& file, PackageForm form, const Needs& needs,
                             std::string_view name, std::string_view package, std::string_view variant) {
  std::error_code error;
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
  if (error) return true;
  const std::scoped_lock lock(_mutex);
  Stated& stated = _stated[{file, std::string(variant)}];
  // An empty set is worked out again on each call. `needs` runs under the lock, so it must not
  // call ExpectName on this object: the mutex is not recursive.
  if (stated.names.empty() || stated.written != written) stated = {written, StatedNames(file, form, needs())};
  return ExpectStated(stated.names, name, package);
}

bool StatedReads::ExpectText(const PackageNeeds& needs, std::string_view key, std::string_view texts) {
  return ExpectStated(StatedTextKeys(needs), key, texts);
}

TextKeys StatedTextKeys(const PackageNeeds& needs) {
  TextKeys keys;
  for (const PackageNeed& need : needs) {
    if (need.kind == NeedKind::TextKey) keys.insert(need.name);
  }
  return keys;
}

}  // namespace tessaly::net
