/*
 * Turns a user id into a path under the data folder, and loads or replaces the player record kept
 * there as one container.
 */
#include "backend/protocols/tournaments/tournament_players.h"

#include "backend/containers.h"
#include "backend/site.h"
#include "base/files.h"
#include "storage/crypto/hash_utils.h"

namespace tessaly::backend::tournaments_players {

std::filesystem::path FileOf(const Site& site, const std::string& zuid) {
  if (zuid.empty()) throw base::FormatError("The header X-Zor-Zuid is missing");
  // The id comes from outside, so only its digest names the file.
  return site.dataFolder / "tournaments" / "players" /
         storage::HashUtils::GetHashUtf8Encoding(zuid, storage::HashAlgorithmType::SHA256);
}

PlayerFile Read(const std::filesystem::path& file) {
  // A player without a file yet reads as a default record.
  if (!base::FileExists(file)) return {};
  try {
    return ReadContainer<PlayerFile>(base::ReadFile(file));
  } catch (const base::FormatError&) {
    // A format error is also how `FileOf` reports an empty id, so damage on disk gets another
    // type.
    throw base::IoError(file.string() + " is damaged");
  }
}

void Write(const std::filesystem::path& file, const PlayerFile& player) {
  // The whole record is replaced, so pass back the games that were read too.
  base::ReplaceFile(file, WriteContainer(player));
}

}  // namespace tessaly::backend::tournaments_players
