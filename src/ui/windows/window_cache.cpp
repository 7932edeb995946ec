/*
 * Creates controllers and their views on demand from the catalogs and remembers both for reuse.
 * GetController either instantiates a template that carries its own controller or constructs a
 * plain object and pairs it with a view from FindInstance or ProvideView; both ways end in Keep,
 * which initializes and records it. Unload reverses this, dropping the record, unloading the
 * controller and destroying its views once no cached controller uses that class. The catalogs are
 * held by reference, so later changes to the owner's list take effect at the next lookup.
 */
#include "ui/windows/window_cache.h"

#include <algorithm>

#include "core/extensions/enums.h"
#include "engine/scene/log.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/template.h"
#include "ui/windows/abstract_window_view.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::ui {

WindowCache::WindowCache(IWindowsManager& manager, engine::Node& root, const std::vector<CatalogRef>& catalogs,
                         std::shared_ptr<core::ILocalizationListener> localization)
    : _manager(manager), _root(root), _catalogs(catalogs), _localization(std::move(localization)) {}

WindowRef WindowCache::GetController(const WindowType& type) {
  // Controllers can be destroyed from outside the cache, leaving an empty reference. Such records
  // go first, or the search below could return one instead of making a new window.
  std::erase_if(_windowControllers, [](const CachedController& cached) { return !cached.controller; });
  const auto cached = std::ranges::find(_windowControllers, type, &CachedController::type);
  if (cached != _windowControllers.end()) return cached->controller;
  return type.Is(WindowType(typeid(IWindowViewController))) ? InstantiateController(type) : ConstructController(type);
}

WindowRef WindowCache::InstantiateController(const WindowType& type) {
  // The loop walks a copy, so a change to the catalog list during a lookup cannot invalidate it.
  // The first catalog with a template wins, which makes their order a priority.
  for (const CatalogRef& catalog : std::vector(_catalogs)) {
    if (const auto original = catalog ? catalog->GetViewController(type, _manager.IsTablet()) : nullptr) {
      // The component lives with its instantiated node, so no owner is stored, and it gets no
      // separate view.
      return Keep({type, &engine::Instantiate(*original, &_root), nullptr, catalog}, nullptr);
    }
  }
  engine::Log::Error("[ZorUI] No prefab of type: " + type.Name());
  return nullptr;
}

WindowRef WindowCache::ConstructController(const WindowType& type) {
  // This local owner is all that the function holds the new object by until Keep stores it. On
  // either failure path nothing is recorded, and the next request constructs it afresh.
  const std::shared_ptr<base::Object> owner = type.Construct();
  auto* controller = dynamic_cast<IWindowController*>(owner.get());
  if (!controller) {
    engine::Log::Error("[ZorUI] IWindowController: " + type.Name() + " hasn't public parameterless constructor");
    return nullptr;
  }
  // The result points into _windowViews and is valid only until that vector changes, so what is
  // needed from it is read right away.
  const WindowViewInstance* view = FindInstance(controller->ViewType(), _manager.Orientation());
  if (!view) view = ProvideView(controller->ViewType());
  return view ? Keep({type, controller, owner, view->source}, view->instance.Get()) : nullptr;
}

WindowRef WindowCache::Keep(CachedController cached, IWindowView* view) {
  // Uses the record before it is moved into the cache. The controller has therefore been
  // initialized by the time GetController can find it.
  cached.controller->Init(_manager, view, _localization);
  return _windowControllers.emplace_back(std::move(cached)).controller;
}

base::Ref<AbstractWindowView> WindowCache::GetView(const WindowType& type) {
  const WindowViewInstance* view = ProvideView(type);
  return view ? view->instance : nullptr;
}

const WindowCache::WindowViewInstance* WindowCache::FindInstance(const WindowType& type,
                                                                 ZorScreenOrientation orientations) const {
  const auto found = std::ranges::find_if(_windowViews, [&](const WindowViewInstance& view) {
    // The instance is tested first, because a record may outlive its destroyed view.
    return view.instance && view.type == type && core::HasFlag(view.orientation, orientations);
  });
  return found == _windowViews.end() ? nullptr : &*found;
}

const WindowCache::WindowViewInstance* WindowCache::ProvideView(const WindowType& type) {
  const ZorScreenOrientation orientation = _manager.Orientation();
  for (const CatalogRef& catalog : std::vector(_catalogs)) {
    const auto original = catalog ? catalog->GetView(type, _manager.IsTablet(), orientation) : nullptr;
    if (!original) continue;
    if (const WindowViewInstance* view = FindInstance(type, original->Orientation())) return view;
    AbstractWindowView& view = engine::Instantiate(*original, &_root);
    // A view is initialized once, here, before it is recorded; reusing an instance does not repeat
    // it.
    view.Init();
    _windowViews.push_back({type, &view, orientation, catalog});
    return &_windowViews.back();
  }
  engine::Log::Error("[ZorUI] No prefab of type: " + type.Name() + " for orientation: " + base::EnumName(orientation));
  return nullptr;
}

std::vector<WindowRef> WindowCache::ControllersFrom(const CatalogRef& catalog) const {
  std::vector<WindowRef> controllers;
  for (const CachedController& cached : _windowControllers) {
    // Matches the catalog that supplied the template, or, for a plain controller, the one that
    // supplied its view. A destroyed controller stays recorded until the next purge, so the result
    // may hold empty references.
    if (cached.source == catalog) controllers.push_back(cached.controller);
  }
  return controllers;
}

void WindowCache::Unload(IWindowController& controller) {
  // The controller is often still inside the call that closed it, so it is let go only in the next frame.
  if (const auto owner = base::Pin(&controller)) engine::MainThread::Post([owner] {});
  // Removed before Unload runs, so a request for this type made meanwhile does not get the dying
  // controller, and the search for other users of its view does not count it.
  std::erase_if(_windowControllers, [&](const CachedController& cached) { return cached.controller == &controller; });
  controller.Unload();
  // Its view for the other orientation goes with it, unless another controller shows that class of view.
  const WindowType viewType = controller.ViewType();
  const bool isShared = std::ranges::any_of(_windowControllers, [&](const CachedController& cached) {
    return cached.controller && cached.controller->ViewType() == viewType;
  });
  if (!isShared) DestroyViews(viewType);
}

void WindowCache::UnloadAll() {
  // The records are moved out first because Unload erases from _windowControllers, which would
  // invalidate a loop over it. The moved records also keep the owners until the loop ends.
  for (const CachedController& cached : std::exchange(_windowControllers, {})) {
    if (cached.controller || cached.owner) Unload(*cached.controller);
  }
}

void WindowCache::DestroyViews(const WindowType& type) {
  for (const WindowViewInstance& view : _windowViews) {
    if (view.type == type && view.instance) view.instance->GetNode().Destroy();
  }
  // Drops records by their empty instance and not by type, so views of other classes that were
  // destroyed elsewhere are cleared as well.
  std::erase_if(_windowViews, [](const WindowViewInstance& view) { return !view.instance; });
}

}  // namespace tessaly::ui
