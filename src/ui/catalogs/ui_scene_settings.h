#pragma once

#include "ui/catalogs/ui_scene_settings_base.h"

namespace tessaly::ui {

/// The templates of one kind of device. A template matches a type when it is of that class or a derived one.
struct DevicePrefabs {
  std::vector<base::Ref<AbstractWindowView>> Windows;
  std::vector<base::Ref<AbstractWindowViewController>> ViewControllers;
  std::vector<base::Ref<engine::Entity>> UiPrefabs;

  void Describe(base::Fields& fields);

  /// The first view that supports the orientation, or else the first of the type.
  base::Ref<AbstractWindowView> GetView(const WindowType& type, ZorScreenOrientation orientation) const;
  base::Ref<AbstractWindowViewController> GetViewController(const WindowType& type) const;
  base::Ref<engine::Entity> GetPrefab(const WindowType& type) const;
  /// -1 when there is none.
  int FindViewIndex(const WindowType& type) const;
  int FindViewControllerIndex(const WindowType& type) const;
};

/// A catalog whose templates are all loaded with it.
///
///     type: UiSceneSettings
///     phone: {windows: [ui/popups/popup], viewControllers: [shell/settings], uiPrefabs: [banners/simple]}
///     tablet: {viewControllers: [shell/settings_tablet]}
class UiSceneSettings : public UiSceneSettingsBase {
 public:
  void Describe(base::Fields& fields) override;

  DevicePrefabs& Prefabs(bool isTablet) { return isTablet ? _tablet : _phone; }
  /// Appends all the templates of `source`.
  void CopyFrom(const CatalogRef& source);

  base::Ref<AbstractWindowViewController> GetViewController(const WindowType& type, bool isTablet) override;
  base::Ref<AbstractWindowView> GetView(const WindowType& type, bool isTablet,
                                        ZorScreenOrientation orientation) override;
  base::Ref<engine::Entity> FindPrefab(const WindowType& type, bool isTablet) override;
  bool Replace(TemplateKind kind, const WindowType& type, engine::Entity& replacement, bool isTablet) override;
  std::vector<base::Ref<AbstractWindowViewController>> GetAllVc(bool isTablet) override;
  std::vector<base::Ref<AbstractWindowView>> GetAllView(bool isTablet) override;
  std::vector<base::Ref<engine::Entity>> GetAllPrefabs(bool isTablet) override;

 private:
  DevicePrefabs _phone;
  DevicePrefabs _tablet;
};

}  // namespace tessaly::ui
