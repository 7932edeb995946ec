/*
 * Turns requests to open, close and go back into moves of a navigation stack, and tells listeners
 * what came of them. Such requests run through Navigate, which looks after the escape handler
 * around the move. NavigateAndAnnounce adds the open events, while closings are reported by the
 * stack through its WindowClosed callback. The cache supplies controllers and views. Initialize
 * has to run before a window can be opened, though simple questions such as GetTop answer empty or
 * false until then.
 */
#include "ui/windows/windows_manager.h"

#include <algorithm>

#include "core/screen/screen_utils.h"
#include "engine/canvas/canvas.h"
#include "engine/layout/layout_controller.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "ui/screen/canvas_helpers.h"
#include "ui/windows/abstract_window_view.h"
#include "ui/windows/back_button_listener.h"
#include "ui/windows/navigation_stack.h"
#include "ui/windows/window_cache.h"

namespace tessaly::ui {
namespace {

// Fetched through engine::System, so that all managers raise and listen to the same set.
struct SharedEvents {
  base::Event<IWindowController&, IWindowsManager&> opened;
  base::Event<IWindowController&, IWindowsManager&> closed;
  base::Event<ZorScreenOrientation> rotated;
};

ZorScreenOrientation ScreenOrientation() {
  return core::ScreenUtils::IsLandscape() ? ZorScreenOrientation::Landscape : ZorScreenOrientation::Portrait;
}

}  // namespace

base::Event<IWindowController&, IWindowsManager&>& WindowsManager::OpenWindowStatic() {
  return engine::System<SharedEvents>().opened;
}

base::Event<IWindowController&, IWindowsManager&>& WindowsManager::WindowClosedStatic() {
  return engine::System<SharedEvents>().closed;
}

base::Event<ZorScreenOrientation>& WindowsManager::OrientationChangedStatic() {
  return engine::System<SharedEvents>().rotated;
}

void WindowsManager::Describe(base::Fields& fields) {
  fields.Optional("settings", _settings);
}

void WindowsManager::Initialize(Localization localization) {
  Initialize(_settings, std::move(localization));
}

void WindowsManager::Initialize(const CatalogRef& settings, Localization localization) {
  Initialize(std::vector{settings}, std::move(localization));
}

void WindowsManager::Initialize(const CatalogRef& settings, DeviceTypes deviceTypes, Localization localization) {
  Initialize(std::vector{settings}, std::move(deviceTypes), std::move(localization));
}

void WindowsManager::Initialize(std::vector<CatalogRef> settings, Localization localization) {
  Initialize(std::move(settings), std::make_shared<core::DeviceTypeProvider>(), std::move(localization));
}

void WindowsManager::Initialize(std::vector<CatalogRef> settings, DeviceTypes deviceTypes, Localization localization) {
  Initialize(std::move(settings), std::move(deviceTypes), std::move(localization),
             std::make_shared<NavigationStack>(this));
}

void WindowsManager::Initialize(std::vector<CatalogRef> settings, DeviceTypes deviceTypes, Localization localization,
                                std::shared_ptr<INavigationStack> stack) {
  Initialize(std::move(settings), std::move(deviceTypes), std::move(localization), std::move(stack),
             GetNode().GetComponent<CanvasScalerUtil>(), GetNode().GetComponent<IBackButtonListener>());
}

void WindowsManager::Initialize(std::vector<CatalogRef> settings, DeviceTypes deviceTypes, Localization localization,
                                std::shared_ptr<INavigationStack> stack,
                                const base::Ref<CanvasScalerUtil>& canvasScalerUtil,
                                const base::Ref<IBackButtonListener>& backButtonListener) {
  // This has to come first: once the members below are replaced, the earlier stack and cache can
  // no longer be reached from here to be unloaded.
  Unload();
  // Set before any window is made, because a controller copies the manager's orientation in
  // Attach.
  _orientation = ScreenOrientation();
  _settings = std::move(settings);
  _deviceTypeProvider = std::move(deviceTypes);
  _canvasScalerUtil = canvasScalerUtil;
  _cache = std::make_shared<WindowCache>(*this, GetNode(), _settings, std::move(localization));
  _stack = std::move(stack);
  _stack->WindowClosed = base::Guard(this, &WindowsManager::OnWindowClosed);
  if (backButtonListener) backButtonListener->BackClick = base::Guard(this, &WindowsManager::OnBackClick);
}

base::Ref<engine::Canvas> WindowsManager::Canvas() const {
  return GetNode().GetComponent<engine::Canvas>();
}

bool WindowsManager::IsTablet() const {
  // Without a provider, as before Initialize, the answer comes from the screen itself.
  return _deviceTypeProvider ? _deviceTypeProvider->IsTablet() : core::ScreenUtils::IsTablet();
}

bool WindowsManager::IsTopPopup() const {
  return _stack && _stack->IsTopPopup();
}

WindowRef WindowsManager::GetTop() const {
  return _stack ? _stack->GetTop() : nullptr;
}

bool WindowsManager::IsOpened(const WindowType& type) const {
  return _stack && _stack->IsOpened(type);
}

void WindowsManager::Navigate(const std::function<void(INavigationStack&)>& move) {
  RequireInitialized();
  const WindowRef top = GetTop();
  // Taking the handler out lets a window that gains input during the move set its own. An empty
  // `_onEscape` afterwards means that nobody did.
  base::Action handler = std::exchange(_onEscape, nullptr);
  const auto restore = [&] {
    // Opening B over A leaves B on top, so A's handler is dropped. Closing a window beneath A
    // leaves A on top and subscribed, so its handler returns, unless a new one was set meanwhile.
    if (top && GetTop() == top && top->IsSubscribed() && !_onEscape) _onEscape = std::move(handler);
  };
  try {
    // The copied pointer keeps the stack alive for the whole move, even if a window's hook
    // initialises the manager again and so replaces `_stack`.
    move(*std::shared_ptr(_stack));
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

WindowRef WindowsManager::NavigateAndAnnounce(const std::function<WindowRef(INavigationStack&)>& move) {
  WindowRef top;
  Navigate([&](INavigationStack& stack) { top = move(stack); });
  // A move that answers with no window, such as going back from the last one, raises no open
  // events.
  if (IWindowController* window = top.Get()) {
    OpenWindow.Raise(*window);
    OpenWindowStatic().Raise(*window, *this);
  }
  return top;
}

WindowRef WindowsManager::Open(const WindowType& type, const OpenRequest& request) {
  // A type of the wrong kind throws before WindowOpening is raised and before the stack is
  // touched.
  if (!type.Is(WindowType(typeid(IWindowController)))) {
    throw base::ArgumentError("[ZorUI] " + type.Name() + " not implements IWindowController");
  }
  WindowOpening.Raise(type);
  return NavigateAndAnnounce([&](INavigationStack& stack) { return stack.Push(type, request); });
}

WindowRef WindowsManager::Back(TransitionPtr transition) {
  // Covers both an empty stack and a manager not yet initialised, for which Navigate would throw.
  if (!GetTop()) return nullptr;
  return NavigateAndAnnounce([&](INavigationStack& stack) { return stack.Pop(transition, true); });
}

WindowRef WindowsManager::Back(int count, TransitionPtr transition) {
  if (!GetTop()) return nullptr;
  return NavigateAndAnnounce([&](INavigationStack& stack) { return stack.Pop(count, transition); });
}

WindowRef WindowsManager::BackToSelectWindow(const WindowType& type, TransitionPtr transition) {
  return NavigateAndAnnounce([&](INavigationStack& stack) { return stack.BackToSelectedWindow(type, transition); });
}

bool WindowsManager::Close(const WindowType& type, bool withOpenPrevious) {
  bool wasOpen = false;
  // Navigate is used alone here, so the manager raises no open events, even when the previous
  // window comes back.
  Navigate([&](INavigationStack& stack) { wasOpen = stack.Close(type, withOpenPrevious); });
  return wasOpen;
}

bool WindowsManager::CloseTopmost(bool withOpenPrevious) {
  WindowRef top;
  Navigate([&](INavigationStack& stack) { top = stack.Pop(nullptr, withOpenPrevious); });
  return static_cast<bool>(top);
}

void WindowsManager::CloseAll() {
  Navigate([](INavigationStack& stack) { stack.CloseAll(); });
}

void WindowsManager::OnBackClick() {
  // A handler set by the window replaces the default step back altogether.
  if (_onEscape) return base::Invoke(_onEscape);
  Back();
}

void WindowsManager::OnWindowClosed(IWindowController& controller) {
  WindowClosed.Raise(controller);
  WindowClosedStatic().Raise(controller, *this);
}

void WindowsManager::OnRectSizeChanged() {
  // The exchange stores the new orientation and yields the old one. From Portrait to Landscape the
  // two differ and the work goes on; a resize within Portrait ends here. Before Initialize the
  // value is still recorded, but nobody is told.
  if (std::exchange(_orientation, ScreenOrientation()) == ScreenOrientation() || !IsInitialized()) return;
  if (_canvasScalerUtil) _canvasScalerUtil->ApplyReferenceResolution();
  // Layouts are rebuilt before the events, so that windows which rotate in response find the sizes
  // of the new orientation.
  engine::RebuildLayoutNow(GetNode());
  engine::RebuildDirtyLayouts();
  OrientationChanged.Raise(_orientation);
  OrientationChangedStatic().Raise(_orientation);
}

void WindowsManager::RequireInitialized() const {
  if (!IsInitialized()) throw base::InvalidOperationError("[ZorUI] the windows manager is not initialised");
}

WindowRef WindowsManager::GetController(const WindowType& type) {
  RequireInitialized();
  // As in Navigate, the copy keeps the cache alive while the call runs, whatever that call does to
  // the manager.
  return std::shared_ptr(_cache)->GetController(type);
}

IWindowView* WindowsManager::GetView(const WindowType& type) {
  RequireInitialized();
  return std::shared_ptr(_cache)->GetView(type).Get();
}

void WindowsManager::UnloadController(IWindowController& controller) {
  RequireInitialized();
  std::shared_ptr(_cache)->Unload(controller);
}

void WindowsManager::AddUiSceneSettings(const CatalogRef& sceneSettingsBase) {
  // Null catalogs and those already listed are ignored, so adding one twice needs only one
  // removal.
  if (sceneSettingsBase && std::ranges::count(_settings, sceneSettingsBase) == 0)
    _settings.push_back(sceneSettingsBase);
}

void WindowsManager::RemoveSceneSettings(const CatalogRef& sceneSettingsBase) {
  // The argument may refer to an element of `_settings` itself, which the erase below would
  // overwrite or destroy.
  const CatalogRef catalog = sceneSettingsBase;
  if (!catalog || std::erase(_settings, catalog) == 0 || !IsInitialized()) return;
  for (const WindowRef& window : _cache->ControllersFrom(catalog)) {
    IWindowController* controller = window.Get();
    if (!controller) continue;
    // This path goes past Navigate, so the handler of a top window about to be unloaded has to be
    // cleared here.
    if (GetTop() == window) _onEscape = nullptr;
    // The controller is still needed for UnloadController after the stack has let go of it.
    const auto pin = base::Pin(controller);
    _stack->Unload(*controller);
    UnloadController(*controller);
  }
}

void WindowsManager::Unload() {
  if (!IsInitialized()) return;
  _onEscape = nullptr;
  // The stack goes before the cache, so windows leave navigation before their controllers are
  // unloaded. Both pointers stay set, and IsInitialized remains true.
  std::shared_ptr(_stack)->Unload();
  std::shared_ptr(_cache)->UnloadAll();
}

bool WindowsManager::Replace(TemplateKind kind, const WindowType& type, engine::Entity& replacement, bool isTablet) {
  bool wasReplaced = false;
  for (const CatalogRef& catalog : _settings) {
    if (catalog && catalog->Replace(kind, type, replacement, isTablet)) wasReplaced = true;
  }
  return wasReplaced;
}

}  // namespace tessaly::ui
