/*
 * Finds window templates by the class name recorded beside each one, so that only the matching
 * entry is loaded. `DevicePrefabsLazy` searches and loads within one device's lists;
 * `UiSceneSettingsLazy` picks the set and, for views and view controllers, can turn to the other
 * device's. The names come from the description, or are recorded by `CopyFrom` and `CollectData`,
 * which both load every template they handle. A recorded name that no longer fits its template
 * misleads the searches until `CollectData` runs.
 */
#include "ui/catalogs/ui_scene_settings_lazy.h"

#include "engine/scene/template.h"
#include "ui/catalogs/catalog_lists.h"

namespace tessaly::ui {
namespace {

using namespace CatalogLists;

template <class Entry>
int IndexOfSuitable(const std::vector<Entry>& entries, const WindowType& type) {
  return IndexOf(entries, [&](const Entry& entry) { return entry.IsSuitable(type); });
}

template <class Entry>
auto LoadAt(const std::vector<Entry>& entries, int index) {
  return index < 0 ? nullptr : entries[index].View();
}

template <class Entry>
auto LoadAll(const std::vector<Entry>& entries) {
  // `decltype` does not evaluate `entries[0]`, so an empty list is fine here. An empty reference
  // from `View` stays in the result; `AppendEntries` skips those.
  std::vector<decltype(entries[0].View())> loaded;
  for (const Entry& entry : entries) loaded.push_back(entry.View());
  return loaded;
}

template <class T, class Entry>
bool ReplaceAt(std::vector<Entry>& entries, int index, engine::Entity& replacement) {
  // `SetView` leaves the recorded name alone, so the entry is still found under its old class. A
  // replacement that is not a `T` makes the cast throw `std::bad_cast` before the entry is
  // touched.
  if (index >= 0) entries[index].SetView(&dynamic_cast<T&>(replacement));
  return index >= 0;
}

template <class Entry>
void Refresh(std::vector<Entry>& entries) {
  for (Entry& entry : entries) {
    // An entry that yields no template keeps its old record. `SetObject` is not virtual, but
    // `Entry` is the concrete type, so a view's orientations are recorded here too.
    if (const auto view = entry.View()) entry.SetObject(*view);
  }
}

template <class Entry, class T>
void AppendEntries(std::vector<Entry>& entries, const std::vector<base::Ref<T>>& templates) {
  for (const base::Ref<T>& original : templates) {
    if (original) entries.emplace_back().SetObject(*original);
  }
}

/// A whole template has no class of its own to record, so it stands for the last component of its root: its own
/// behaviour, which follows those of the templates it uses.
base::Ref<engine::Entity> Identity(const base::Ref<engine::Entity>& prefab) {
  const auto tree = prefab.As<engine::Template>();
  return tree && !tree->Root().Components().empty() ? tree->Root().Components().back().get() : prefab;
}

}  // namespace

void DevicePrefabsLazy::Describe(base::Fields& fields) {
  fields.Optional("views", Views);
  fields.Optional("viewControllers", ViewControllers);
  fields.Optional("objects", Objects);
}

void DevicePrefabsLazy::CollectData() {
  Refresh(Views);
  Refresh(ViewControllers);
  for (ViewDataObject& entry : Objects) {
    // This does more than record a class: `SetObject` also points the entry at the component, so
    // from now on the entry yields that instead of the whole template.
    if (const auto object = Identity(entry.View())) entry.SetObject(*object);
  }
}

int DevicePrefabsLazy::FindViewIndex(const WindowType& type) const {
  return IndexOfSuitable(Views, type);
}

int DevicePrefabsLazy::FindViewControllerIndex(const WindowType& type) const {
  return IndexOfSuitable(ViewControllers, type);
}

int DevicePrefabsLazy::FindObjectIndex(const WindowType& type) const {
  return IndexOfSuitable(Objects, type);
}

base::Ref<AbstractWindowView> DevicePrefabsLazy::GetView(const WindowType& type) const {
  return LoadAt(Views, FindViewIndex(type));
}

base::Ref<AbstractWindowViewController> DevicePrefabsLazy::GetViewController(const WindowType& type) const {
  return LoadAt(ViewControllers, FindViewControllerIndex(type));
}

base::Ref<engine::Entity> DevicePrefabsLazy::GetObject(const WindowType& type) const {
  // An entry also matches when its recorded class is only a base of `type`, so the loaded asset
  // may hold nothing of `type`. The answer is then null, and no later entry is tried.
  return PrefabAs(LoadAt(Objects, FindObjectIndex(type)), type);
}

std::vector<base::Ref<AbstractWindowViewController>> DevicePrefabsLazy::GetAllVc() const {
  return LoadAll(ViewControllers);
}

std::vector<base::Ref<AbstractWindowView>> DevicePrefabsLazy::GetAllViews() const {
  return LoadAll(Views);
}

std::vector<base::Ref<engine::Entity>> DevicePrefabsLazy::GetAllObjects() const {
  return LoadAll(Objects);
}

void UiSceneSettingsLazy::Describe(base::Fields& fields) {
  fields.Optional("phone", _phone);
  fields.Optional("tablet", _tablet);
}

const DevicePrefabsLazy& UiSceneSettingsLazy::SetOf(bool isTablet) {
  // One constant empty set serves all catalogs, so that reading a missing device's set does not
  // create it.
  static const DevicePrefabsLazy empty;
  return Prefabs(isTablet) ? *Prefabs(isTablet) : empty;
}

void UiSceneSettingsLazy::CopyFrom(const CatalogRef& source) {
  if (!source) return;
  for (const bool isTablet : {false, true}) {
    // A missing set is created even when `source` has nothing for that device, so both sets exist
    // after a copy.
    DevicePrefabsLazy& set = Prefabs(isTablet) ? *Prefabs(isTablet) : Prefabs(isTablet).emplace();
    AppendEntries(set.ViewControllers, source->GetAllVc(isTablet));
    AppendEntries(set.Views, source->GetAllView(isTablet));
    std::vector<base::Ref<engine::Entity>> prefabs = source->GetAllPrefabs(isTablet);
    // This must come before the append, which records the class of the object it is given: for a
    // whole template that would be the template's own class, not its behaviour's.
    std::ranges::transform(prefabs, prefabs.begin(), Identity);
    AppendEntries(set.Objects, prefabs);
  }
}

base::Ref<AbstractWindowViewController> UiSceneSettingsLazy::GetViewController(const WindowType& type, bool isTablet) {
  // Either device may lack a set, so the search goes through `SetOf` rather than dereferencing the
  // optional.
  return OwnSetFirst(isTablet, [&](bool set) { return SetOf(set).GetViewController(type); });
}

base::Ref<AbstractWindowView> UiSceneSettingsLazy::GetView(const WindowType& type, bool isTablet,
                                                           ZorScreenOrientation /*orientation*/) {
  return OwnSetFirst(isTablet, [&](bool set) { return SetOf(set).GetView(type); });
}

base::Ref<engine::Entity> UiSceneSettingsLazy::FindPrefab(const WindowType& type, bool isTablet) {
  if (!Prefabs(isTablet)) return nullptr;
  return OwnSetFirst(isTablet, [&](bool set) { return SetOf(set).GetObject(type); });
}

bool UiSceneSettingsLazy::Replace(TemplateKind kind, const WindowType& type, engine::Entity& replacement,
                                  bool isTablet) {
  // Unlike a lookup, a replacement stays within the device's own set: a template that is found
  // only through the other device is not replaced, and the answer is false.
  if (!Prefabs(isTablet)) return false;
  DevicePrefabsLazy& set = *Prefabs(isTablet);
  if (kind == TemplateKind::View) return ReplaceAt<AbstractWindowView>(set.Views, set.FindViewIndex(type), replacement);
  if (kind == TemplateKind::ViewController) {
    return ReplaceAt<AbstractWindowViewController>(set.ViewControllers, set.FindViewControllerIndex(type), replacement);
  }
  return ReplaceAt<engine::Entity>(set.Objects, set.FindObjectIndex(WindowType(typeid(replacement))), replacement);
}

std::vector<base::Ref<AbstractWindowViewController>> UiSceneSettingsLazy::GetAllVc(bool isTablet) {
  return SetOf(isTablet).GetAllVc();
}

std::vector<base::Ref<AbstractWindowView>> UiSceneSettingsLazy::GetAllView(bool isTablet) {
  return SetOf(isTablet).GetAllViews();
}

std::vector<base::Ref<engine::Entity>> UiSceneSettingsLazy::GetAllPrefabs(bool isTablet) {
  return SetOf(isTablet).GetAllObjects();
}

}  // namespace tessaly::ui
