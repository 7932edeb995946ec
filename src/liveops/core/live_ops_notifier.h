#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "liveops/core/live_ops_sub_controller_base.h"

namespace tessaly::liveops {

class LiveOpsEvent;
class LiveOpsSettings;

/// One local notification of the current event.
struct NotificationData {
  /// The name hash of the title key.
  std::int32_t Id = 0;
  std::string Title;
  std::string Text;
  base::DateTime TimeToShow;
  /// 1 to 5; the higher wins a shared time.
  std::int32_t Priority = 1;
  bool Condition = true;
};

/// Computes the notifications of the current event for the host's scheduler, which asks for them.
class LiveOpsSubControllerNotifier final : public LiveOpsSubControllerBase {
 public:
  using LiveOpsSubControllerBase::LiveOpsSubControllerBase;

  /// None unless an initialised current event's localization pack is valid.
  std::optional<std::vector<NotificationData>> GetNotifications() const;
  /// A key's text; the empty text when it has none.
  using Translate = std::function<std::string(std::string_view key)>;

  /// The list for `event`, at `now`; the texts come from `translate`.
  static std::vector<NotificationData> ComputeNotifications(const LiveOpsEvent& event, base::DateTime now,
                                                            const Translate& translate);
};

enum class SoundPlacement { ButtonClick = 0, TrophySound = 1, WinSound = 2 };

/// Registers the module's sounds and plays them for the screens.
class LiveOpsSubControllerSounds final : public LiveOpsSubControllerBase {
 public:
  static constexpr const char* SoundKeyClick = "lo_click";
  static constexpr const char* SoundKeyTrophy = "lo_trophy";
  static constexpr const char* SoundKeyWin = "lo_win";

  using LiveOpsSubControllerBase::LiveOpsSubControllerBase;

  void Initialize(const LiveOpsSettings& settings);
  /// Values outside the enumeration play nothing.
  void PlaySound(SoundPlacement placement) const;
};

}  // namespace tessaly::liveops
