#pragma once

#include "base/ref.h"
#include "engine/scene/asset.h"

namespace tessaly::events {
class EventCoreSettingsScriptable;
}
namespace tessaly::engine {
class Template;
}

namespace tessaly::shell {

class EventPreparationFeatureConfig;

/// What the shell needs to run the events framework. When the project names it, the real facade is bound.
///
///     type: EventsCoreFeatureConfig
///     eventsCoreSettings: events/settings
class EventsCoreFeatureConfig final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<events::EventCoreSettingsScriptable>& EventsCoreSettings() const { return _eventsCoreSettings; }
  /// The main menu's container of event banners; may be empty.
  const base::Ref<engine::Template>& BannersContainerTemplate() const { return _bannersContainerTemplate; }
  /// The preparation event's settings; without them the type is not plugged in.
  const base::Ref<EventPreparationFeatureConfig>& PreparationFeatureConfig() const { return _preparationFeatureConfig; }

 private:
  base::Ref<events::EventCoreSettingsScriptable> _eventsCoreSettings;
  base::Ref<engine::Template> _bannersContainerTemplate;
  base::Ref<EventPreparationFeatureConfig> _preparationFeatureConfig;
};

}  // namespace tessaly::shell
