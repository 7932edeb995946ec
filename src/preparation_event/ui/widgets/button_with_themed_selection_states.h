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
}

namespace tessaly::preparation_event {

/// The event theme's colours of one selection state of the button beside it. Elements are coloured in order up to
/// the first whose graphic or theme colour is missing; those after it keep their colours.
class ThemedColorListForSelectionState final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  engine::SelectionState SelectionState() const { return _selectionState; }

  void Initialize(std::uint32_t eventType, std::uint32_t eventId, std::shared_ptr<events::SubControllerThemes> themes);
  /// Animated, the colours blend over 0.3 s and end exactly on the theme's.
  void Apply(bool withAnimation);
  /// Ends the running blend at its end.
  void StopAnimation();

 protected:
  void OnDisable() override { StopAnimation(); }

 private:
  engine::SelectionState _selectionState = engine::SelectionState::Normal;
  float _alpha = 1;
  std::vector<presentation::ThemedColorData> _elements;
  std::uint32_t _eventType = 0;
  std::uint32_t _eventId = 0;
  std::shared_ptr<events::SubControllerThemes> _themesController;
  engine::Sequence _animation;
};

/// A button of the event screen whose graphics take, for each visual state, the colours of the list of that state
/// on its own node, or of the Normal list when the state has none. Nothing is coloured before `Initialize`.
class ButtonWithThemedSelectionStates final : public engine::Button {
 public:
  void Describe(base::Fields& fields) override;

  /// Once; later calls do nothing. `themesController` is the framework's theme store; without one the lists colour
  /// nothing.
  void Initialize(std::uint32_t eventType, std::uint32_t eventId,
                  std::shared_ptr<events::SubControllerThemes> themesController);

  bool ChangeStateWithAnimation = true;

 protected:
  void DoStateTransition(engine::SelectionState state, bool instant) override;

 private:
  void ApplyState(engine::SelectionState state);

  std::optional<engine::SelectionState> _state;
  std::vector<base::Ref<ThemedColorListForSelectionState>> _themedColorLists;
  base::Ref<ThemedColorListForSelectionState> _normalStateThemedColorList;
  bool _isInitialized = false;
};

}  // namespace tessaly::preparation_event
