#pragma once

#include "awards/window/list/scroller_contracts.h"

namespace tessaly::engine {
class Label;
}
namespace tessaly::presentation {
class LocalizedTextFont;
}

namespace tessaly::awards {

/// The year over a section; as high as its text.
class AwardsTabHeaderRow final : public AScrollerRowItem {
 public:
  void Describe(base::Fields& fields) override;
  void SetText(const std::string& text, float leftRight);

 private:
  base::Ref<engine::Label> _text;
  base::Ref<presentation::LocalizedTextFont> _fontUpdater;
};

class AwardsTabSpaceRow final : public AScrollerRowItem {};

}  // namespace tessaly::awards
