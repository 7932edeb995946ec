#pragma once

#include <memory>
#include <vector>

#include "core/screen/device_type.h"
#include "engine/scene/component.h"
#include "ui/catalogs/ui_scene_settings_base.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::engine {
class Canvas;
}

namespace tessaly::ui {

class CanvasScalerUtil;
class IBackButtonListener;
class INavigationStack;
class WindowCache;

/// The windows manager of a scene, on its root canvas (the template "ui/windows/root"). Windows become its children.
class WindowsManager final : public engine::Component, public IWindowsManager, public IControllersFactory {
 public:
  using Localization = std::shared_ptr<core::ILocalizationListener>;
  using DeviceTypes = std::shared_ptr<core::IDeviceTypeProvider>;

  /// Raised for every manager, after that manager's own event.
  static base::Event<IWindowController&, IWindowsManager&>& OpenWindowStatic();
  static base::Event<IWindowController&, IWindowsManager&>& WindowClosedStatic();
  static base::Event<ZorScreenOrientation>& OrientationChangedStatic();

  void Describe(base::Fields& fields) override;

  // Each form unloads what an earlier one left. The first uses the catalogs of the template.
  void Initialize(Localization localization);
  void Initialize(const CatalogRef& settings, Localization localization);
  void Initialize(const CatalogRef& settings, DeviceTypes deviceTypes, Localization localization);
  void Initialize(std::vector<CatalogRef> settings, Localization localization);
  void Initialize(std::vector<CatalogRef> settings, DeviceTypes deviceTypes, Localization localization);
  void Initialize(std::vector<CatalogRef> settings, DeviceTypes deviceTypes, Localization localization,
                  std::shared_ptr<INavigationStack> stack);
  void Initialize(std::vector<CatalogRef> settings, DeviceTypes deviceTypes, Localization localization,
                  std::shared_ptr<INavigationStack> stack, const base::Ref<CanvasScalerUtil>& canvasScalerUtil,
                  const base::Ref<IBackButtonListener>& backButtonListener);
  bool IsInitialized() const { return _stack != nullptr; }

  base::Ref<engine::Canvas> Canvas() const;
  bool IsTopPopup() const;
  /// Hides and closes every window, without animation.
  void CloseAll();

  // Each asks every catalog, and answers whether any of them had a `T` to replace.
  template <class T>
  bool ReplacePrefab(T& replacement, bool isTablet) {
    return Replace(TemplateKind::Prefab, WindowType(typeid(T)), replacement, isTablet);
  }
  template <class T>
  bool ReplaceView(T& replacement, bool isTablet) {
    return Replace(TemplateKind::View, WindowType(typeid(T)), replacement, isTablet);
  }
  template <class T>
  bool ReplaceViewController(T& replacement, bool isTablet) {
    return Replace(TemplateKind::ViewController, WindowType(typeid(T)), replacement, isTablet);
  }

  using IControllersFactory::GetController;
  using IWindowsManager::BackToSelectWindow;
  using IWindowsManager::Close;
  using IWindowsManager::GetView;
  using IWindowsManager::IsOpened;
  using IWindowsManager::Open;

  ZorScreenOrientation Orientation() const override { return _orientation; }
  bool IsTablet() const override;
  const base::Action& OnEscape() const override { return _onEscape; }
  void SetOnEscape(base::Action handler) override { _onEscape = std::move(handler); }
  WindowRef GetTop() const override;
  bool IsOpened(const WindowType& type) const override;
  WindowRef Open(const WindowType& type, const OpenRequest& request) override;
  WindowRef Back(TransitionPtr transition = nullptr) override;
  WindowRef Back(int count, TransitionPtr transition) override;
  WindowRef BackToSelectWindow(const WindowType& type, TransitionPtr transition) override;
  bool Close(const WindowType& type, bool withOpenPrevious) override;
  bool CloseTopmost(bool withOpenPrevious) override;
  IWindowView* GetView(const WindowType& type) override;
  void AddUiSceneSettings(const CatalogRef& sceneSettingsBase) override;
  void RemoveSceneSettings(const CatalogRef& sceneSettingsBase) override;
  void Unload() override;

  WindowRef GetController(const WindowType& type) override;
  void UnloadController(IWindowController& controller) override;

 private:
  void OnRectSizeChanged() override;
  void OnBackClick();
  void OnWindowClosed(IWindowController& controller);
  /// Runs a move of the stack with `OnEscape` cleared, and puts that back if the top window stayed as it was.
  void Navigate(const std::function<void(INavigationStack&)>& move);
  /// Also raises the open events for the window that the move answers with.
  WindowRef NavigateAndAnnounce(const std::function<WindowRef(INavigationStack&)>& move);
  bool Replace(TemplateKind kind, const WindowType& type, engine::Entity& replacement, bool isTablet);
  void RequireInitialized() const;

  std::vector<CatalogRef> _settings;
  std::shared_ptr<WindowCache> _cache;
  std::shared_ptr<INavigationStack> _stack;
  DeviceTypes _deviceTypeProvider;
  base::Ref<CanvasScalerUtil> _canvasScalerUtil;
  base::Action _onEscape;
  ZorScreenOrientation _orientation = ZorScreenOrientation::Portrait;
};

}  // namespace tessaly::ui
