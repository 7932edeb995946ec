#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/node.h"
#include "presentation/localization/files/authored_files.h"
#include "ui/catalogs/ui_scene_settings.h"
#include "ui/slides/slided_pages.h"

namespace tessaly::tournaments {

/// The main asset of a tournament's bundle, named "TournamentsBundleData": the screens and pop-ups, the tutorial's
/// pages, one award page and the texts.
class TournamentsBundleData final : public engine::DataAsset {
 public:
  static constexpr const char* kAssetName = "TournamentsBundleData";

  base::Ref<ui::UiSceneSettings> UiScreenSettings;
  base::Ref<ui::SlidedPages> TutorialPages;
  base::Ref<engine::Node> AwardPageTemplate;
  base::Ref<presentation::LocalizationTextFiles> Localization;

  void Describe(base::Fields& fields) override;
  /// Everything present, at least one page and at least one text file.
  bool IsValid() const;
};

}  // namespace tessaly::tournaments
