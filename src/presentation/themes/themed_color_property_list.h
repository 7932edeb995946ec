#pragma once

#include <vector>

#include "presentation/themes/themed_component.h"

namespace tessaly::presentation {

/// Sets colour fields of another component, by the names they have in its data. Other names are passed over.
/// In data: `{target: ".", properties: [{name: enableBackColor, key: MainColor}]}`. The target is the first
/// component of the node named.
class ThemedColorPropertyList final : public ThemedComponent {
 public:
  struct ThemedColorProperty {
    std::string Key;
    std::string Name;

    void Describe(base::Fields& fields);
  };

  void Describe(base::Fields& fields) override;

 private:
  void OnApply() override;

  base::Ref<engine::Component> _target;
  std::vector<ThemedColorProperty> _properties;
};

/// A target that must be told when its colour fields were set from outside.
class IColorPropertyListener {
 public:
  virtual ~IColorPropertyListener() = default;
  virtual void OnColorPropertiesChanged() = 0;
};

}  // namespace tessaly::presentation
