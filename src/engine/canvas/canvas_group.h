#pragma once

#include "engine/scene/component.h"

namespace tessaly::engine {

/// Fades its node's subtree, or shuts it off from input. Nested groups combine.
class CanvasGroup final : public Component {
 public:
  void Describe(base::Fields& fields) override;

  float Alpha() const { return _alpha; }
  /// Clamped to 0..1. A transparent subtree still takes input.
  void SetAlpha(float alpha);

  /// When off, the buttons and fields inside are in their disabled state, but still stop the pointer.
  bool Interactable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable);

  /// When off, the pointer passes through the subtree.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  bool IgnoresParentGroups() const { return _ignoresParentGroups; }
  void SetIgnoreParentGroups(bool ignores);

  /// Whether every group over `node`, its own included, is interactable.
  static bool AllowsInteraction(const Node& node);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void NotifyListeners();

  float _alpha = 1;
  bool _isInteractable = true;
  bool _blocksRaycasts = true;
  bool _ignoresParentGroups = false;
};

/// A component that hears when a group above it may have changed what `AllowsInteraction` answers.
class IInteractionListener {
 public:
  virtual ~IInteractionListener() = default;
  virtual void OnGroupInteractionChanged() = 0;
};

}  // namespace tessaly::engine
