#pragma once

#include "engine/scene/component.h"

namespace tessaly::presentation {

/// Flips its node in Arabic, so that a picture, a logo or the board reads the right way round in a mirrored window.
class TransformArabicFixer : public engine::Component {
 public:
  /// Flips now, whatever the language.
  void UpdateTransform();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  virtual void OnUpdateTransform();

 private:
  void FollowLanguage();

  bool _isDirty = false;
  bool _alreadyReverted = false;
};

}  // namespace tessaly::presentation
