#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/guard.h"
#include "base/ref.h"
#include "shell/modes/game_data.h"

namespace tessaly::events {
class SubControllerPublicApi;
}

namespace tessaly::shell {

class EventsCoreFeatureConfig;
class IPopUpProvider;
class IWinScreenWidgetAdapter;

/// Tells the events framework of every level, and of its own levels in more detail. The game has no level ids,
/// difficulties, boosters or extra data to add.
class IEventsLevelSender {
 public:
  virtual ~IEventsLevelSender() = default;

  virtual void AnyLevelStarted(GameMode mode) = 0;
  virtual void AnyLevelCompleted(GameMode mode) = 0;
  virtual void AnyLevelLose(GameMode mode) = 0;

  virtual void EventLevelStarted(const EventPlayRequestPtr& request) = 0;
  virtual void EventLevelCompleted(const EventPlayRequestPtr& request, int timeSec) = 0;
  virtual void EventLevelLose(const EventPlayRequestPtr& request, int timeSec) = 0;
  virtual void EventsLevelProgressChanged(const EventPlayRequestPtr& request, float progress) = 0;
};

class IWidgetAdaptersProvider {
 public:
  virtual ~IWidgetAdaptersProvider() = default;

  /// Appends the widgets for the result screen of a level of that mode.
  virtual void GetWidgetsAdapters(GameMode gameMode,
                                  std::vector<std::shared_ptr<IWinScreenWidgetAdapter>>& targetList) = 0;
};

/// The shell's door to the events framework: what the shell's screens and modes ask of it, and the framework's public
/// API (its levels, UI and events parts), never the framework's controller. The splash does not wait for it, so
/// whatever it hands out may be empty.
class IEventsCoreFacade : public IWidgetAdaptersProvider {
 public:
  virtual bool IsEnabled() const = 0;

  virtual std::shared_ptr<events::SubControllerPublicApi> PublicApi() const = 0;
  virtual base::Ref<EventsCoreFeatureConfig> FeatureConfig() const = 0;
  virtual std::shared_ptr<IEventsLevelSender> AppStateSender() const = 0;

  /// False when the event has no screen to show any more.
  virtual bool OpenEventScreen(const EventPlayRequestPtr& request, std::string_view placement) = 0;

  /// `onComplete` runs when a popup of the provider has closed, and may be empty.
  virtual std::shared_ptr<IPopUpProvider> TryCreatePopUpProvider(base::Action onComplete) = 0;
  virtual std::shared_ptr<IPopUpProvider> TryCreateWinScreenPopUpProvider(base::Action onComplete) = 0;
};

}  // namespace tessaly::shell
