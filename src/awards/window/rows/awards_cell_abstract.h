#pragma once

#include "awards/data/award_models.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Image;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::awards {

class AwardsManager;
class SkeletonsCellController;

/// Shows one award at a time, and gives each picture that it is sent back exactly once: a late one at once.
class AwardsCellAbstract : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Null while deactivated.
  const std::shared_ptr<AbstractAwardModel>& Award() const { return _award; }
  /// `award` is of the cell's own kind. Its texts appear with its picture.
  void SetData(std::shared_ptr<AbstractAwardModel> award);
  /// For a cell that has been used.
  void SetNewData(std::shared_ptr<AbstractAwardModel> award);
  void Deactivate();

 protected:
  /// Writes the texts of a new award.
  virtual void Fill() = 0;
  /// Switches on what goes with the picture; `HideDetails` switches it off.
  virtual void AfterSetSprite() = 0;
  virtual void HideDetails() = 0;

  bool IsSpriteSet() const { return _isSpriteSet; }

  base::Ref<engine::Image> _icon;
  base::Ref<AwardsManager> Manager;

 private:
  void OnDestroy() override { ReleaseGraphic(); }
  void RequestSprite();
  void SetSprite(const base::Ref<engine::Sprite>& sprite);
  void ReleaseGraphic();

  base::Ref<SkeletonsCellController> _skeletons;
  std::shared_ptr<AbstractAwardModel> _award;
  bool _isSpriteSet = false;
};

}  // namespace tessaly::awards
