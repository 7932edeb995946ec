#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "storage/serializer/schema.h"

namespace tessaly::backend {
struct Site;
}

// What the tournaments backend keeps of a player: one file in "tournaments/players", named by a digest of the user id.

namespace tessaly::backend::tournaments_players {

struct PlayedGame {
  std::int64_t Time = 0;
  std::int32_t Score = 0;

  bool operator==(const PlayedGame&) const = default;

  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<2>, storage::Field<1, &PlayedGame::Time>,
                                       storage::Field<2, &PlayedGame::Score>>;
};

struct PlayerFile {
  /// Each game once, however often it was sent.
  std::vector<PlayedGame> Games;
  std::int32_t TimeZone = 0;
  /// The last tournament sent as the current one, whose result is still owed when it has ended.
  bool HasCurrent = false;
  std::int64_t CurrentIndex = 0;

  using Schema =
      storage::RecordSchema<storage::ZorSerializerContainerAttribute<1, 1>, storage::Field<1, &PlayerFile::Games>,
                            storage::Field<2, &PlayerFile::TimeZone>, storage::Field<3, &PlayerFile::HasCurrent>,
                            storage::Field<4, &PlayerFile::CurrentIndex>>;
};

/// Throws `FormatError` for an empty id.
std::filesystem::path FileOf(const Site& site, const std::string& zuid);
PlayerFile Read(const std::filesystem::path& file);
void Write(const std::filesystem::path& file, const PlayerFile& player);

}  // namespace tessaly::backend::tournaments_players
