#pragma once

#include <optional>

#include "ui/catalogs/ui_scene_settings_base.h"
#include "ui/catalogs/view_data.h"

namespace tessaly::ui {

/// The entries of one kind of device. An entry matches a type when its recorded class is that one or a base of it.
struct DevicePrefabsLazy {
  std::vector<ViewDataWindow> Views;
  std::vector<ViewDataWindowController> ViewControllers;
  std::vector<ViewDataObject> Objects;

  void Describe(base::Fields& fields);

  /// Loads every template, to record its class and orientations anew.
  void CollectData();
  void Clear() { *this = {}; }

  /// -1 when there is none.
  int FindViewIndex(const WindowType& type) const;
  int FindViewControllerIndex(const WindowType& type) const;
  int FindObjectIndex(const WindowType& type) const;

  base::Ref<AbstractWindowView> GetView(const WindowType& type) const;
  base::Ref<AbstractWindowViewController> GetViewController(const WindowType& type) const;
  base::Ref<engine::Entity> GetObject(const WindowType& type) const;
  std::vector<base::Ref<AbstractWindowViewController>> GetAllVc() const;
  std::vector<base::Ref<AbstractWindowView>> GetAllViews() const;
  std::vector<base::Ref<engine::Entity>> GetAllObjects() const;
};

/// A catalog that loads only the template it hands out. It does not choose views by orientation.
///
///     type: UiSceneSettingsLazy
///     phone:
///       views: [{object: ui/popups/popup, typeStr: ZorPopupView}]
///       viewControllers: [{object: ui/popups/loading_screen, typeStr: LoadingScreen}]
class UiSceneSettingsLazy final : public UiSceneSettingsBase {
 public:
  void Describe(base::Fields& fields) override;

  std::optional<DevicePrefabsLazy>& Prefabs(bool isTablet) { return isTablet ? _tablet : _phone; }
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
  /// The device's set, or an empty one.
  const DevicePrefabsLazy& SetOf(bool isTablet);

  std::optional<DevicePrefabsLazy> _phone;
  std::optional<DevicePrefabsLazy> _tablet;
};

}  // namespace tessaly::ui
