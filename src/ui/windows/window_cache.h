#pragma once

#include <memory>
#include <vector>

#include "ui/catalogs/ui_scene_settings_base.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::ui {

/// Makes the controllers and views of one windows manager from its catalogs, and keeps one controller a type.
class WindowCache {
 public:
  /// The first three arguments must outlive it. Windows become children of `root`.
  WindowCache(IWindowsManager& manager, engine::Node& root, const std::vector<CatalogRef>& catalogs,
              std::shared_ptr<core::ILocalizationListener> localization);

  WindowRef GetController(const WindowType& type);
  base::Ref<AbstractWindowView> GetView(const WindowType& type);
  /// The controllers whose templates that catalog supplied.
  std::vector<WindowRef> ControllersFrom(const CatalogRef& catalog) const;

  void Unload(IWindowController& controller);
  void UnloadAll();

 private:
  struct CachedController {
    WindowType type;
    WindowRef controller;
    /// Empty for a controller that is a component.
    std::shared_ptr<base::Object> owner;
    CatalogRef source;
  };

  struct WindowViewInstance {
    WindowType type;
    base::Ref<AbstractWindowView> instance;
    ZorScreenOrientation orientation;
    CatalogRef source;
  };

  WindowRef InstantiateController(const WindowType& type);
  WindowRef ConstructController(const WindowType& type);
  WindowRef Keep(CachedController cached, IWindowView* view);
  const WindowViewInstance* FindInstance(const WindowType& type, ZorScreenOrientation orientations) const;
  const WindowViewInstance* ProvideView(const WindowType& type);
  void DestroyViews(const WindowType& type);

  IWindowsManager& _manager;
  engine::Node& _root;
  const std::vector<CatalogRef>& _catalogs;
  std::shared_ptr<core::ILocalizationListener> _localization;
  std::vector<CachedController> _windowControllers;
  std::vector<WindowViewInstance> _windowViews;
};

}  // namespace tessaly::ui
