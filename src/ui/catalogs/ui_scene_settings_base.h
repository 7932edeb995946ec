#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "ui/screen/orientation.h"
#include "ui/windows/window_type.h"

namespace tessaly::ui {

class AbstractWindowView;
class AbstractWindowViewController;

/// The three lists of a catalog.
enum class TemplateKind { View, ViewController, Prefab };

/// A catalog of window templates, for phones and for tablets. It hands out templates; the caller instantiates them. A
/// lookup that finds nothing for the device tries the other device's, and then answers empty.
class UiSceneSettingsBase : public engine::DataAsset {
 public:
  virtual base::Ref<AbstractWindowViewController> GetViewController(const WindowType& type, bool isTablet) = 0;
  virtual base::Ref<AbstractWindowView> GetView(const WindowType& type, bool isTablet,
                                                ZorScreenOrientation orientation) = 0;
  /// Any other template or asset, such as a banner's.
  virtual base::Ref<engine::Entity> FindPrefab(const WindowType& type, bool isTablet) = 0;
  template <class T>
  base::Ref<T> GetPrefab(bool isTablet) {
    return FindPrefab(WindowType(typeid(T)), isTablet).template As<T>();
  }

  /// Puts `replacement` in the place of the device's first template of that kind and type, if it has one.
  virtual bool Replace(TemplateKind kind, const WindowType& type, engine::Entity& replacement, bool isTablet) = 0;
  template <class T>
  bool ReplacePrefab(T& replacement, bool isTablet) {
    return Replace(TemplateKind::Prefab, WindowType(typeid(T)), replacement, isTablet);
  }
  template <class T>
  bool ReplaceViewController(T& replacement, bool isTablet) {
    return Replace(TemplateKind::ViewController, WindowType(typeid(T)), replacement, isTablet);
  }
  template <class T>
  bool ReplaceView(T& replacement, bool isTablet) {
    return Replace(TemplateKind::View, WindowType(typeid(T)), replacement, isTablet);
  }

  // Of that device alone.
  virtual std::vector<base::Ref<AbstractWindowViewController>> GetAllVc(bool isTablet) = 0;
  virtual std::vector<base::Ref<AbstractWindowView>> GetAllView(bool isTablet) = 0;
  virtual std::vector<base::Ref<engine::Entity>> GetAllPrefabs(bool isTablet) = 0;
};

using CatalogRef = base::Ref<UiSceneSettingsBase>;

/// The asset itself when it is of `type`; for a template, the first component of its root that is.
base::Ref<engine::Entity> PrefabAs(const base::Ref<engine::Entity>& prefab, const WindowType& type);

}  // namespace tessaly::ui
