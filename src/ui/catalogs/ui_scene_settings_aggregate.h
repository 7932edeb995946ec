/*
 * Puts several catalogs behind the interface of one, so that a caller asks a single object and
 * need not know which member holds a template. The list takes any `UiSceneSettingsBase`, so a
 * member can itself be an aggregate.
 */
#pragma once

#include "ui/catalogs/ui_scene_settings_base.h"

namespace tessaly::ui {

/// The union of the catalogs in `uiSettingsList`, of which the first with an answer wins.
class UiSceneSettingsAggregate final : public UiSceneSettingsBase {
 public:
  UiSceneSettingsAggregate() = default;
  explicit UiSceneSettingsAggregate(std::vector<CatalogRef> members) : _uiSettingsList(std::move(members)) {}

  void Describe(base::Fields& fields) override;

  base::Ref<AbstractWindowViewController> GetViewController(const WindowType& type, bool isTablet) override;
  base::Ref<AbstractWindowView> GetView(const WindowType& type, bool isTablet,
                                        ZorScreenOrientation orientation) override;
  base::Ref<engine::Entity> FindPrefab(const WindowType& type, bool isTablet) override;
  bool Replace(TemplateKind kind, const WindowType& type, engine::Entity& replacement, bool isTablet) override;
  std::vector<base::Ref<AbstractWindowViewController>> GetAllVc(bool isTablet) override;
  std::vector<base::Ref<AbstractWindowView>> GetAllView(bool isTablet) override;
  std::vector<base::Ref<engine::Entity>> GetAllPrefabs(bool isTablet) override;

 private:
  // The order is the priority: when two members can answer for the same type, the earlier one
  // hides the later, so moving a member changes what callers get.
  std::vector<CatalogRef> _uiSettingsList;
};

}  // namespace tessaly::ui
