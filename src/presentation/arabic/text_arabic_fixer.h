#pragma once

#include "engine/scene/component.h"
#include "presentation/arabic/mirrored_layout.h"

namespace tessaly::presentation {

/// Flips a label and its alignment in Arabic, and leaves its text and font alone.
class TextArabicFixer final : public engine::Component {
 public:
  bool NeedArabicScaleInverse = true;
  /// Without it the label waits for the first change of language.
  bool AutomaticFirstUpdate = true;

  void Describe(base::Fields& fields) override;

 private:
  void Start() override;
  void FollowLanguage();

  MirroredLayout _layout;
};

}  // namespace tessaly::presentation
