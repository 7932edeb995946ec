#pragma once

#include <string>

#include "engine/scene/component.h"
#include "presentation/arabic/mirrored_layout.h"

namespace tessaly::presentation {

/// Shows the text of a key on a `PlainText`, in that text's own font. Arabic always gets Hindu digits.
class LocalizedTextField final : public engine::Component {
 public:
  std::string Key;
  bool NeedArabicScaleInverse = true;
  bool NeedArabicFix = true;

  void Describe(base::Fields& fields) override;

 private:
  void Start() override;
  void ApplyText();

  base::Ref<engine::TextGraphic> _text;
  MirroredLayout _layout;
};

}  // namespace tessaly::presentation
