#pragma once

#include "engine/scene/node.h"
#include "presentation/themes/theme_keys.h"
#include "presentation/themes/themed_component.h"

namespace tessaly::presentation {

/// The base of a component that restyles one `T` by one key: the `T` named as `target`, or else the one on its node
/// or, with `findInChildren`, below it.
template <class T>
class ThemedSingleBase : public ThemedComponent {
 public:
  void Describe(base::Fields& fields) override {
    fields.Key("key", _key, KeyType());
    fields.Optional("target", _target);
    fields.Optional("findInChildren", _findInChildren);
  }

  const std::string& Key() const { return _key; }
  void SetKey(std::string key) { _key = std::move(key); }
  const base::Ref<T>& Target() const { return _target; }

 protected:
  virtual std::string_view KeyType() const { return ThemedKeyType::kColor; }

  void OnInitialize() override {
    const engine::Node& node = GetNode();
    if (!_target) _target = _findInChildren ? node.GetComponentInChildren<T>() : node.GetComponent<T>();
  }

 private:
  std::string _key;
  base::Ref<T> _target;
  bool _findInChildren = false;
};

}  // namespace tessaly::presentation
