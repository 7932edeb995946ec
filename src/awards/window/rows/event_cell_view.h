#pragma once

#include "awards/window/rows/awards_cell_abstract.h"
#include "engine/math/vector.h"

namespace tessaly::engine {
class Label;
}
namespace tessaly::presentation {
class LocalizedTextFont;
}

namespace tessaly::awards {

/// An event's medal, with its title and the day it was won.
class EventCellView final : public AwardsCellAbstract {
 public:
  void Describe(base::Fields& fields) override;

 private:
  void Fill() override;
  void AfterSetSprite() override;
  void HideDetails() override;

  base::Ref<engine::Label> _textTitle;
  base::Ref<presentation::LocalizedTextFont> _fontUpdater;
  base::Ref<engine::Label> _textTime;
  engine::Vec2 _sizeMedal{77, 100};
};

}  // namespace tessaly::awards
