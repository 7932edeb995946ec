#pragma once

#include <vector>

#include "engine/drawing/sprite.h"
#include "engine/scene/asset.h"
#include "engine/scene/node.h"
#include "tournaments/tournaments_host_contract.h"

namespace tessaly::shell {

class WidgetProvider;

/// The tournaments' settings as the config writes them.
struct TournamentsSettingsFields {
  tournaments::TournamentsSettings value;

  void Describe(base::Fields& fields);
};

/// The tournaments feature of the project: set on the project context, it turns the feature on.
///
///     type: TournamentsFeatureConfig
///     settings: {bannerDescKey: tournaments_banner_score}
///     bannerTemplate: shell/tournaments/banner
///     bannersOrderPriority: 2
///     widgetProvider: shell/tournaments/widgets
class TournamentsFeatureConfig final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  TournamentsSettingsFields _settings;
  base::Ref<engine::Node> _bannerTemplate;
  int _bannersOrderPriority = 0;
  base::Ref<WidgetProvider> _widgetProvider;
  /// Kept for a host with avatars; this one gives the module none.
  base::Ref<engine::Node> _avatarViewTemplate;
  std::vector<base::Ref<engine::Sprite>> _avatarSprite;
};

}  // namespace tessaly::shell
