#pragma once

#include "engine/scene/component.h"
#include "presentation/arabic/mirrored_layout.h"

namespace tessaly::presentation {

/// Flips its rectangle in Arabic, together with its pivot so that it stays in place.
class LocalizedRectTransform final : public engine::Component {
 public:
  bool NeedArabicScaleInverse = true;
  bool NeedInversePosition = false;

  void Describe(base::Fields& fields) override;

 private:
  void OnCreate() override;
  void FollowLanguage();

  MirroredLayout _layout;
};

}  // namespace tessaly::presentation
