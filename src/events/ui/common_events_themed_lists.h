#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "presentation/themes/themed_component.h"
#include "presentation/themes/themed_entries.h"

namespace tessaly::events {

class SubControllerThemes;

/// Looks an element's key up in one event's theme, with the global theme and the event's parts as fallbacks.
struct EventThemeLookup {
  std::shared_ptr<SubControllerThemes> themes;
  std::uint32_t eventType = 0;
  std::uint32_t eventId = 0;

  /// A colour element: the graphic keeps its alpha unless the element uses the theme's.
  void Apply(const presentation::ThemedColorData& element) const;
  /// A sprite element: a multiplier of 0 reads as 1.
  void Apply(const presentation::ThemedSpriteData& element) const;
  void Apply(const presentation::ThemedStateData& element) const;
};

/// The application's themed lists, styled from one event's theme instead: nothing is styled until `Initialize` binds
/// the list to its event, and then at once, at every enabling and at every theme change.
template <class Element>
class CommonEventsThemedList : public presentation::ThemedComponent {
 public:
  void Describe(base::Fields& fields) override { fields.Optional("elements", _elements); }

  bool IsInitialized() const { return _isInitialized; }
  std::uint32_t EventType() const { return _lookup.eventType; }
  std::uint32_t EventId() const { return _lookup.eventId; }
  const std::vector<Element>& Elements() const { return _elements; }

  /// Once; `themes` is the framework's theme store, and without one nothing is styled.
  void Initialize(std::uint32_t eventType, std::uint32_t eventId, std::shared_ptr<SubControllerThemes> themes);

 protected:
  void OnApply() override {
    if (!_isInitialized) return;
    for (const Element& element : std::vector(_elements)) _lookup.Apply(element);
  }

 private:
  std::vector<Element> _elements;
  EventThemeLookup _lookup;
  bool _isInitialized = false;
};

class CommonEventsThemedColorList final : public CommonEventsThemedList<presentation::ThemedColorData> {};
class CommonEventsThemedSpriteList final : public CommonEventsThemedList<presentation::ThemedSpriteData> {};
class CommonEventsThemedStateList final : public CommonEventsThemedList<presentation::ThemedStateData> {};

template <class Element>
void CommonEventsThemedList<Element>::Initialize(std::uint32_t eventType, std::uint32_t eventId,
                                                 std::shared_ptr<SubControllerThemes> themes) {
  if (_isInitialized) return;
  _isInitialized = true;
  _lookup = {std::move(themes), eventType, eventId};
  OnApply();
}

}  // namespace tessaly::events
