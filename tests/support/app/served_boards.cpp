/*
 * Goes from served package to parsed record to board text, and turns a failure at any step into an
 * empty string.
 */
#include "support/app/served_boards.h"

#include "backend/site.h"
#include "base/strings.h"
#include "shell/modes/level_boards.h"
#include "storage/zvr/zvr_package_parser.h"

namespace tessaly::test {

std::string ServedBoard(const backend::Site& site, std::string_view folder, std::string_view package,
                        std::string_view level) {
  const auto bytes = site.ReadServedFile(folder, package);
  storage::ZVRPackageParser parser;
  // The order matters: `bytes` is dereferenced only once it is known to be set.
  if (!bytes || !parser.Initialize(*bytes)) return {};
  const auto record = parser.ResourceBytes(level);
  const auto board =
      record ? shell::BoardOfLevelRecord(std::string(base::AsText(*record)), "test", level) : std::nullopt;
  // A record that yields no board looks the same to callers as a missing one.
  return board ? board->Level : std::string();
}

}  // namespace tessaly::test
