#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "base/ref.h"
#include "engine/math/color.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/model/live_ops_level_progress.h"
#include "liveops/packs/live_ops_resource_manager.h"

namespace tessaly::engine {
class Sprite;
}
namespace tessaly::storage {
class ZVRPackageParser;
}

namespace tessaly::liveops {

class LiveOpsController;
struct LiveOpsFinishedEvent;

/// The questions that the event screens, popups and the host ask of the controller about the current event and the
/// stored records. They read and change nothing, but `SetCustomValue`; without a current event they answer none or -1.
class LiveOpsQueries {
 public:
  explicit LiveOpsQueries(const LiveOpsController& controller) : _controller(controller) {}

  const std::vector<LiveOpsLevel>* GetAllLevels() const;
  const LiveOpsLevel* GetLevel(std::string_view levelId) const;
  const LiveOpsLevel* GetLevel(std::int32_t levelNum) const;
  std::int32_t GetLevelNumber(std::string_view levelId) const;
  std::int32_t GetLevelsCount(LiveOpsLevelState state) const;
  std::int32_t GetTotalLevelsCount() const;
  std::optional<std::vector<const LiveOpsLevel*>> GetLevels(LiveOpsLevelState state) const;
  std::optional<std::vector<LiveOpsLevel*>> GetStageLevels(std::string_view levelId) const;
  std::int32_t GetCountOfLevelsToPlay() const;
  std::optional<std::string> GetLevelString(std::string_view levelId) const;
  std::optional<base::Bytes> GetLevelBytes(std::string_view levelId) const;
  std::unique_ptr<storage::ZVRPackageParser> GetCurrentLevelPackParser() const;
  /// The current level pack's record of type `T`; the default without an event.
  template <class T>
  T GetFromLevelsPack() const {
    const LiveOpsEvent* event = Current();
    if (!event || !event->Config().level_pack) return T{};
    return Packs().template LoadFromLevelPack<T>(event->Config().level_pack->id);
  }
  /// Throws `ArgumentOutOfRangeError` named "resourceType" for the banner type.
  std::optional<std::filesystem::path> GetPackFileByEventId(std::int32_t eventId, LiveOpsResourceType type) const;
  std::optional<std::filesystem::path> GetPackByPackId(std::int32_t packId, LiveOpsResourceType type) const;
  base::Ref<engine::Sprite> GetSprite(std::string_view spritePath, std::int32_t packId, LiveOpsResourceType type,
                                      ZvrTextureType inPackType) const;
  base::Ref<engine::Sprite> GetSpriteFromLevelsPack(std::string_view spritePath) const;
  /// The stored progress of an event; none without one.
  std::optional<LiveOpsEventProgress> GetProgress(std::int32_t eventId) const;
  bool GetCustomValue(std::int32_t eventId, std::string_view key, std::optional<std::string>& value) const;
  /// For another event than the current one, stores a changed progress, made in state `Idle` when none was stored.
  bool SetCustomValue(std::int32_t eventId, std::string_view key, std::optional<std::string> value);
  base::Ref<engine::Sprite> GetCustomAward(std::int32_t quality) const;
  /// The theme's "lo_in_gradient_top" and "lo_in_gradient_bottom"; false, with clear colours, unless both exist.
  bool TryGetEventGradientColor(engine::Color& top, engine::Color& bottom) const;
  /// The theme's "lo_in_winscreen_board_shadow".
  bool TryGetWinScreenShadowColor(engine::Color& color) const;
  /// Where a level lies, for analytics: (1, number) on the map, column and row from 1 on a postcard's square grid,
  /// (0, 0) otherwise.
  static std::pair<std::int32_t, std::int32_t> GetLevelLocation(const LiveOpsEvent* event, const LiveOpsLevel* level);
  /// Throw `LiveOpsException` before the module has its first config, or its common record.
  LiveOpsEventState GetStartEventState() const;
  std::vector<std::int32_t> GetFinishedEvents() const;
  std::vector<LiveOpsFinishedEvent> GetFinishedEvents(LiveOpsEventState state) const;
  /// Level number and difficulty of a level of the current event, -1 each when unknown.
  std::pair<std::int32_t, std::int32_t> FindLevel(std::string_view levelId) const;

 private:
  LiveOpsEvent* Current() const;
  LiveOpsResourceManager& Packs() const;

  const LiveOpsController& _controller;
};

}  // namespace tessaly::liveops
