#include "liveops/core/live_ops_notifier.h"

#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_settings.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/model/live_ops_event.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/sound/playback_controller.h"
#include "presentation/sound/sound_engine_settings.h"
#include "storage/zvr/hash_value.h"

namespace tessaly::liveops {
namespace {

struct NotificationKind {
  /// Days from the start date; negative ones count back from the end.
  int fromStart;
  int fromEnd;
  const char* title;
  const char* body;
  std::int32_t priority;
};

constexpr NotificationKind kStart{0, 0, "liveops_notiffication_start_title", "liveops_notiffication_start_body", 5};
constexpr NotificationKind kOneDayLeft{-1, 1, "liveops_notiffication_1dayleft_title",
                                       "liveops_notiffication_1dayleft_body", 4};
constexpr NotificationKind kDay2{1, 0, "liveops_notiffication_day_2_title", "liveops_notiffication_day_2_body", 3};
constexpr NotificationKind kThreeDaysLeft{-1, 3, "liveops_notiffication_3daysleft_title",
                                          "liveops_notiffication_3daysleft_body", 2};
constexpr NotificationKind kFiveDaysLeft{-1, 5, "liveops_notiffication_5daysleft_title",
                                         "liveops_notiffication_5daysleft_body", 1};

}  // namespace

std::vector<NotificationData> LiveOpsSubControllerNotifier::ComputeNotifications(const LiveOpsEvent& event,
                                                                                 base::DateTime now,
                                                                                 const Translate& translate) {
  const base::DateTime start = event.StartDate();
  const base::DateTime finish = event.FinishDate();
  const std::int64_t days = event.Config().duration / 86400;
  std::vector<NotificationData> list;
  const auto add = [&](const NotificationKind& kind, bool condition) {
    const std::int64_t offset = kind.fromStart >= 0 ? kind.fromStart : days - kind.fromEnd;
    const base::DateTime time = start.Date().AddDays(static_cast<double>(offset)).AddSeconds(18 * 3600 + 58 * 60);
    if (now > time || time > finish) return;
    NotificationData data{static_cast<std::int32_t>(storage::HashValue::Hash(kind.title)),
                          translate ? translate(kind.title) : std::string(),
                          translate ? translate(kind.body) : std::string(),
                          time,
                          kind.priority,
                          condition};
    for (NotificationData& other : list) {
      if (other.TimeToShow != time) continue;
      // The priority is compared before the conditions drop anything: a dropped entry can still take the slot.
      if (other.Priority < data.Priority) other = std::move(data);
      return;
    }
    list.push_back(std::move(data));
  };
  add(kStart, event.State() == LiveOpsEventState::Idle || !event.IsCustomValue(progress_keys::GeScreen));
  if (event.State() == LiveOpsEventState::Started) {
    add(kOneDayLeft, event.IsCustomValue(progress_keys::HasDoneLevels));
    if (!event.IsUniversal()) {
      add(kDay2, true);
      add(kThreeDaysLeft, true);
      add(kFiveDaysLeft, true);
    }
  }
  std::erase_if(list, [](const NotificationData& data) { return !data.Condition; });
  return list;
}

std::optional<std::vector<NotificationData>> LiveOpsSubControllerNotifier::GetNotifications() const {
  const LiveOpsController* controller = Controller();
  if (!controller || !controller->IsEnabled()) return std::nullopt;
  const LiveOpsEvent* event = controller->CurrentEvent();
  if (!event || !event->IsEventInitialized()) return std::nullopt;
  if (!const_cast<LiveOpsEvent*>(event)->PackagesValidation().IsPackageValidLocalization()) return std::nullopt;
  return ComputeNotifications(*event, LiveOpsTimeManager::Now(),
                              [texts = controller->Services().Localization](std::string_view key) {
                                return texts ? texts->GetValueByKey(key) : std::string();
                              });
}

void LiveOpsSubControllerSounds::Initialize(const LiveOpsSettings& settings) {
  if (settings.UseCustomSoundAsset() && settings.SoundAsset()) {
    presentation::PlaybackController::AddSettings(*settings.SoundAsset());
  }
}

void LiveOpsSubControllerSounds::PlaySound(SoundPlacement placement) const {
  switch (placement) {
    case SoundPlacement::ButtonClick:
      return presentation::PlaybackController::PlaySound(std::string(SoundKeyClick));
    case SoundPlacement::TrophySound:
      return presentation::PlaybackController::PlaySound(std::string(SoundKeyTrophy));
    case SoundPlacement::WinSound:
      return presentation::PlaybackController::PlaySound(std::string(SoundKeyWin));
  }
}

}  // namespace tessaly::liveops
