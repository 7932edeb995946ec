#pragma once

#include <memory>
#include <string>
#include <utility>

#include "events/framework/adapters/events_adapters.h"
#include "shell/features/events/event_level_seams.h"
#include "shell/features/events/levels_counter.h"
#include "ui/catalogs/ui_scene_settings_base.h"

namespace tessaly::game {
class GameProfileManager;
}

namespace tessaly::shell {

/// The project's windows; the start screen is the main menu of the Menu scene.
class EventsAdapterUi final : public events::IEventsAdapterUi {
 public:
  /// The framework's window templates, which every windows manager handed out can open: each scene brings its own
  /// manager, and the scene may open an event's window while it is still being set up.
  void SetSceneSettings(base::Ref<ui::UiSceneSettingsBase> settings) { _sceneSettings = std::move(settings); }

  base::Ref<ui::IWindowsManager> GetWindowsManager() override;
  void OpenStartScreen() override;
  void ReturnToWinScreen() override;

 private:
  base::Ref<ui::UiSceneSettingsBase> _sceneSettings;
};

/// The levels the framework counts, the player's segment and the start of an event level, each from its own helper.
class EventsAdapterLevels final : public base::Object, public events::IEventsAdapterLevels {
 public:
  EventsAdapterLevels(std::shared_ptr<ILevelsCounter> counter,
                      std::shared_ptr<ISegmentationResolver> segmentationResolver,
                      std::shared_ptr<ILevelStartRequestHandler> startRequestHandler);

  std::uint32_t CompletedLevelsCount() const override { return _counter->CompletedLevelsCount(); }
  int GetSegment() override { return _segmentationResolver->GetSegment(); }
  int GetSegmentationParameter(std::uint32_t eventTypeId) override {
    return _segmentationResolver->GetSegmentationParameter(eventTypeId);
  }
  /// Keeps the request, then hands it to the start handler.
  void RequestLevelStart(events::EventPlayRequestPtr request) override;

  const events::EventPlayRequestPtr& LastRequest() const { return _eventPlayRequestCache; }

 private:
  std::shared_ptr<ILevelsCounter> _counter;
  std::shared_ptr<ISegmentationResolver> _segmentationResolver;
  std::shared_ptr<ILevelStartRequestHandler> _startRequestHandler;
  events::EventPlayRequestPtr _eventPlayRequestCache;
};

class EventsAdapterTutorial final : public base::Object, public events::IEventsAdapterTutorial {
 public:
  explicit EventsAdapterTutorial(std::shared_ptr<game::GameProfileManager> gameProfileManager);

  bool IsTutorialCompleted() const override;

 private:
  std::shared_ptr<game::GameProfileManager> _gameProfileManager;
};

/// The shell names no banner type.
class EventsAdapterBannerType final : public events::IEventsAdapterBannerType {
 public:
  std::string GetBannerType() override { return {}; }
};

/// Event rewards are not credited: every type may be shown, and claiming grants nothing.
class EventsAdapterRewards final : public events::IEventsAdapterRewards {
 public:
  bool CanShowReward(events::EventsRewardType) override { return true; }
  void ClaimRewards(const std::vector<events::EventsReward>&) override {}
};

}  // namespace tessaly::shell
