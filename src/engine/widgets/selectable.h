#pragma once

#include <optional>

#include "engine/canvas/canvas_group.h"
#include "engine/input/pointer_handlers.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tessaly::engine {

class Graphic;

/// A control is highlighted under a mouse that is not pressed, and selected while it has the keyboard focus or was
/// given the state by `SetSelected`.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
TESSALY_ENUM_NAMES(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled)

/// The tint of a control's graphic in each state.
struct StateColors {
  Color normal = Color::White();
  /// These two follow `normal` until they are set.
  std::optional<Color> highlighted;
  std::optional<Color> selected;
  Color pressed{0.85f, 0.85f, 0.85f, 1};
  Color disabled{1, 1, 1, 0.5f};
  float multiplier = 1;
  float fadeDuration = 0.1f;

  void Describe(base::Fields& fields);
  Color Get(SelectionState state) const;
  void Set(SelectionState state, Color color);
};

enum class StateTransition { None, ColorTint };
TESSALY_ENUM_NAMES(StateTransition, None, ColorTint)

/// A control that shows whether it is pressed, under the pointer or disabled. A subclass that overrides a hook calls
/// the one here as well.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerHoverHandler,
                   public IInteractionListener {
 public:
  void Describe(base::Fields& fields) override;

  /// The control's own flag.
  bool Interactable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable);
  /// The flag, and those of the groups above it.
  bool AcceptsInput() const;

  SelectionState State() const;
  void SetSelected(bool isSelected);

  /// The graphic that is tinted: the one on the control's node, unless another is named.
  base::Ref<Graphic> TargetGraphic() const;
  void SetTargetGraphic(base::Ref<Graphic> graphic);
  const StateColors& Colors() const { return _colors; }
  void SetColors(const StateColors& colors);
  StateTransition Transition() const { return _transition; }
  void SetTransition(StateTransition transition);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnGroupInteractionChanged() override { RefreshState(); }

 protected:
  /// Shows a state: when it changes, and instantly when the control is enabled or gets other colours.
  virtual void DoStateTransition(SelectionState state, bool instant);

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { RefreshState(); }

 private:
  void RefreshState();
  void ShowStateNow();
  void ClearTint();

  base::Ref<Graphic> _targetGraphic;
  StateColors _colors;
  StateTransition _transition = StateTransition::ColorTint;
  SelectionState _shownState = SelectionState::Normal;
  bool _isInteractable = true;
  bool _isPointerDown = false;
  bool _isPointerInside = false;
  bool _isSelected = false;
};

}  // namespace tessaly::engine
