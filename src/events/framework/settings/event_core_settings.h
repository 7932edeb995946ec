#pragma once

#include "base/ref.h"
#include "engine/scene/asset.h"

namespace tessaly::events {

class EventCoreSettingsNetworkScriptable;
class EventCoreSettingsSceneScriptable;
class EventCoreSettingsUiScriptable;

/// The framework's settings, as the host hands them over: three separate assets.
class EventCoreSettingsScriptable final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  base::Ref<EventCoreSettingsNetworkScriptable> Network;
  base::Ref<EventCoreSettingsSceneScriptable> Scene;
  base::Ref<EventCoreSettingsUiScriptable> Ui;
};

}  // namespace tessaly::events
