#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "engine/scene/template.h"

namespace tessaly::engine {

/// Replaces one scene by the next. A scene is a template whose root's children become the roots of the world.
/// Reached as `System<Scenes>()`.
class Scenes {
 public:
  using Source = std::function<base::Ref<Template>(const std::string& name)>;

  /// Raised once, just before the first scene is created.
  base::Event<> BeforeFirstScene;
  /// Raised while the old scene is still alive: the last chance to move something out of it.
  base::Event<> Unloading;
  /// Raised with the scene's name, after its created and enabled hooks and before its start hooks.
  base::Event<const std::string&> Loaded;

  /// Where scenes come from.
  void SetSource(Source source) { _source = std::move(source); }

  /// Loads the scene at the end of the frame; of several calls the last wins. An unknown name is logged then, and the
  /// present scene stays.
  void Load(std::string name) { _pending = std::move(name); }
  const std::string& ActiveName() const { return _activeName; }

  /// For the frame loop.
  void LoadPending();

 private:
  Source _source;
  std::optional<std::string> _pending;
  std::string _activeName;
  bool _hasLoaded = false;
};

/// The unseen node above all roots. Walk or search it to reach everything in the scene.
Node& SceneRoot();

template <class T>
base::Ref<T> FindInScene() {
  return SceneRoot().GetComponentInChildren<T>();
}

}  // namespace tessaly::engine
