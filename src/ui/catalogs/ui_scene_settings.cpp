/*
 * Keeps window views, view controllers and other prefabs in one set per kind of device, and finds
 * them by class. Lookups take the first match in list order and turn to the other device's set
 * when the asked one has none. Replace and the GetAll methods stay within the asked set.
 */
#include "ui/catalogs/ui_scene_settings.h"

#include "core/extensions/enums.h"
#include "ui/catalogs/catalog_lists.h"
#include "ui/windows/abstract_window_view.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::ui {
namespace {

using namespace CatalogLists;

template <class T>
int IndexOfType(const std::vector<base::Ref<T>>& list, const WindowType& type) {
  return IndexOf(list, [&](const base::Ref<T>& item) { return type.IsInstance(item.Get()); });
}

template <class T>
base::Ref<T> At(const std::vector<base::Ref<T>>& list, int index) {
  // Turns the -1 of a failed search into an empty reference, so lookups can chain without checking
  // the index.
  return index < 0 ? nullptr : list[index];
}

template <class T>
bool ReplaceAt(std::vector<base::Ref<T>>& list, int index, engine::Entity& replacement) {
  // A replacement of the wrong class throws std::bad_cast and leaves the list as it was. Without a
  // matching entry the class is not checked.
  if (index >= 0) list[index] = &dynamic_cast<T&>(replacement);
  return index >= 0;
}

// Works on a copy, so dropping the empty entries leaves the catalog's own list untouched.
template <class T>
std::vector<base::Ref<T>> Live(std::vector<base::Ref<T>> list) {
  std::erase(list, nullptr);
  return list;
}

}  // namespace

void DevicePrefabs::Describe(base::Fields& fields) {
  fields.Optional("windows", Windows);
  fields.Optional("viewControllers", ViewControllers);
  fields.Optional("uiPrefabs", UiPrefabs);
}

base::Ref<AbstractWindowView> DevicePrefabs::GetView(const WindowType& type, ZorScreenOrientation orientation) const {
  const int fitting = IndexOf(Windows, [&](const base::Ref<AbstractWindowView>& view) {
    return type.IsInstance(view.Get()) && core::HasFlag(view->Orientation(), orientation);
  });
  // Given a portrait view followed by a landscape one, a landscape request gets the second. If
  // neither fits, the first is used despite its orientation.
  return At(Windows, fitting >= 0 ? fitting : FindViewIndex(type));
}

base::Ref<AbstractWindowViewController> DevicePrefabs::GetViewController(const WindowType& type) const {
  return At(ViewControllers, FindViewControllerIndex(type));
}

base::Ref<engine::Entity> DevicePrefabs::GetPrefab(const WindowType& type) const {
  for (const auto& prefab : UiPrefabs) {
    if (const auto match = PrefabAs(prefab, type)) return match;
  }
  return nullptr;
}

int DevicePrefabs::FindViewIndex(const WindowType& type) const {
  return IndexOfType(Windows, type);
}

int DevicePrefabs::FindViewControllerIndex(const WindowType& type) const {
  return IndexOfType(ViewControllers, type);
}

void UiSceneSettings::Describe(base::Fields& fields) {
  fields.Optional("phone", _phone);
  fields.Optional("tablet", _tablet);
}

void UiSceneSettings::CopyFrom(const CatalogRef& source) {
  if (!source) return;
  for (const bool isTablet : {false, true}) {
    // Copied templates go to the end, behind the set's own. An own match therefore still wins,
    // except that a copied view which fits the orientation beats an own one that does not. Copying
    // the same source twice leaves duplicates.
    Append(Prefabs(isTablet).ViewControllers, source->GetAllVc(isTablet));
    Append(Prefabs(isTablet).Windows, source->GetAllView(isTablet));
    Append(Prefabs(isTablet).UiPrefabs, source->GetAllPrefabs(isTablet));
  }
}

base::Ref<AbstractWindowViewController> UiSceneSettings::GetViewController(const WindowType& type, bool isTablet) {
  return OwnSetFirst(isTablet, [&](bool set) { return Prefabs(set).GetViewController(type); });
}

base::Ref<AbstractWindowView> UiSceneSettings::GetView(const WindowType& type, bool isTablet,
                                                       ZorScreenOrientation orientation) {
  // The device counts for more than the orientation: a view of the type in the asked set is taken
  // even if only the other set has one that fits.
  return OwnSetFirst(isTablet, [&](bool set) { return Prefabs(set).GetView(type, orientation); });
}

base::Ref<engine::Entity> UiSceneSettings::FindPrefab(const WindowType& type, bool isTablet) {
  return OwnSetFirst(isTablet, [&](bool set) { return Prefabs(set).GetPrefab(type); });
}

bool UiSceneSettings::Replace(TemplateKind kind, const WindowType& type, engine::Entity& replacement, bool isTablet) {
  DevicePrefabs& set = Prefabs(isTablet);
  // Only the first match is replaced, and for views and controllers a derived class counts as one.
  if (kind == TemplateKind::View) return ReplaceAt(set.Windows, set.FindViewIndex(type), replacement);
  if (kind == TemplateKind::ViewController) {
    return ReplaceAt(set.ViewControllers, set.FindViewControllerIndex(type), replacement);
  }
  // Prefabs must be of exactly this class, so asking for a base class does not overwrite a prefab
  // of a derived one.
  const auto isExactly = [&](const base::Ref<engine::Entity>& prefab) {
    const engine::Entity* match = PrefabAs(prefab, type).Get();
    // The null test has to come first, since typeid on a null pointer's target throws.
    return match && WindowType(typeid(*match)) == type;
  };
  return ReplaceAt(set.UiPrefabs, IndexOf(set.UiPrefabs, isExactly), replacement);
}

std::vector<base::Ref<AbstractWindowViewController>> UiSceneSettings::GetAllVc(bool isTablet) {
  return Live(Prefabs(isTablet).ViewControllers);
}

std::vector<base::Ref<AbstractWindowView>> UiSceneSettings::GetAllView(bool isTablet) {
  return Live(Prefabs(isTablet).Windows);
}

std::vector<base::Ref<engine::Entity>> UiSceneSettings::GetAllPrefabs(bool isTablet) {
  return Live(Prefabs(isTablet).UiPrefabs);
}

}  // namespace tessaly::ui
