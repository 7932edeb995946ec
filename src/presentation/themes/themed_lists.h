#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "presentation/themes/themed_component.h"
#include "presentation/themes/themed_entries.h"

namespace tessaly::presentation {

/// Restyles several targets, listed as `elements`. An element has a `Describe` and an `Apply`.
template <class Element>
class ThemedListBase : public ThemedComponent {
 public:
  void Describe(base::Fields& fields) override { fields.Optional("elements", _elements); }

  const std::vector<Element>& Elements() const { return _elements; }

  /// On an active node the element is restyled at once.
  void Add(const Element& element) {
    _elements.push_back(element);
    if (GetNode().IsActiveInHierarchy()) element.Apply();
  }

  /// Its target stays as it was last styled.
  void Remove(const Element& element) { std::erase(_elements, element); }

 protected:
  void OnApply() override {
    // A copy, since activating a node runs hooks that may add to the list.
    for (const Element& element : std::vector(_elements)) element.Apply();
  }

 private:
  std::vector<Element> _elements;
};

class ThemedColorList final : public ThemedListBase<ThemedColorData> {};
class ThemedSpriteList final : public ThemedListBase<ThemedSpriteData> {};
class ThemedStateList final : public ThemedListBase<ThemedStateData> {};
class ThemedComponentStateList final : public ThemedListBase<ThemedComponentStateData> {};

}  // namespace tessaly::presentation
