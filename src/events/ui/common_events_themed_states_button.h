#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "presentation/themes/themed_entries.h"

namespace tessaly::events {

class SubControllerThemes;

using SelectionState = engine::SelectionState;

/// The look of the normal state: an alpha and the coloured elements.
struct CommonEventsThemedButtonStateDataMinimal {
  float Alpha = 1;
  std::vector<presentation::ThemedColorData> StateElements;

  void Describe(base::Fields& fields);
};

/// The look of one other state.
struct CommonEventsThemedButtonStateData {
  SelectionState State = SelectionState::Normal;
  float Alpha = 1;
  std::vector<presentation::ThemedColorData> StateElements;

  void Describe(base::Fields& fields);
};

/// A button whose elements take the event theme's colours of each state, at once or animated over 0.3 s. A state
/// without its own entry looks like the normal one. Nothing changes before `Initialize`.
class CommonEventsThemedStatesButton final : public engine::Button {
 public:
  void Describe(base::Fields& fields) override;

  /// Once; `themes` is the framework's theme store, and without one the elements keep their colours.
  void Initialize(std::uint32_t eventTypeId, std::uint32_t eventId, std::shared_ptr<SubControllerThemes> themes);
  std::optional<SelectionState> ShownState() const { return _state; }

 protected:
  void DoStateTransition(SelectionState state, bool instant) override;
  void OnDisable() override;
  void OnDestroy() override { _sequence.Kill(true); }

 private:
  void Apply(float alpha, const std::vector<presentation::ThemedColorData>& elements, bool instant);

  bool ChangeStateWithAnimation = true;
  float _animationDuration = 0.3f;
  CommonEventsThemedButtonStateDataMinimal _normalStateData;
  std::vector<CommonEventsThemedButtonStateData> _statesData;
  std::uint32_t _eventTypeId = 0;
  std::uint32_t _eventId = 0;
  std::shared_ptr<SubControllerThemes> _themes;
  bool _isInitialized = false;
  bool _areStatesNull = true;
  std::optional<SelectionState> _state;
  engine::Tween _sequence;
};

}  // namespace tessaly::events
