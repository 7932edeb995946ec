#pragma once

#include <cstdint>

#include "base/enum_names.h"

namespace tessaly::shell {

/// The numbers of the events framework's event types, as the events backend lists them in its config. Only
/// `PreparationForHoliday` is plugged in here; the others name types that a config may carry and that this game
/// leaves unserved.
enum class CoreEventType : std::uint8_t {
  Adventure = 100,
  PreparationForHoliday = 101,
  Race = 102,
  StoryBook = 103,
  SnakeAndLadders = 104,
  TeamRace = 105,
  Mirewander = 106,
  Postcard = 107,
  Map = 108,
  MapUnlockFull = 109,
  MapUnlockLevel = 110,
  Vialmix = 111,
};
TESSALY_ENUM_NAMES(CoreEventType, Adventure, PreparationForHoliday, Race, StoryBook, SnakeAndLadders, TeamRace,
                   Mirewander, Postcard, Map, MapUnlockFull, MapUnlockLevel, Vialmix)

constexpr std::uint32_t EventTypeId(CoreEventType type) {
  return static_cast<std::uint32_t>(type);
}

}  // namespace tessaly::shell
