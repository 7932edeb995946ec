#pragma once

#include "base/enum_names.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Image;
class Sprite;
class SpriteMask;
}  // namespace tessaly::engine

namespace tessaly::awards {

/// A placeholder for a part of a cell that is still loading, with a shine that its controller moves across it.
class AwardSkeletonAbstract : public engine::Component {
 public:
  /// The shine, and the placeholder itself.
  base::Ref<engine::Image> ImgMove, Background;
  /// The shine's way along x, and its seconds.
  float From = 0, To = 0, Duration = 0, Delay = 0;

  void Describe(base::Fields& fields) override;

  virtual void Activate();
  /// Unless `fully`, only the shine goes.
  virtual void Deactivate(bool fully);
};

enum class PlaceholderImageType { Simple, Sliced };
TESSALY_ENUM_NAMES(PlaceholderImageType, Simple, Sliced)

/// Stands for the award's picture.
class AwardSkeletonMainIcon : public AwardSkeletonAbstract {
 public:
  void Describe(base::Fields& fields) override;
  void Activate() override;
  void Deactivate(bool fully) override;

 private:
  base::Ref<engine::Sprite> _sprite;
  base::Ref<engine::SpriteMask> _mask;
  PlaceholderImageType _placeholderImageType = PlaceholderImageType::Sliced;
};

/// The same, at a size of its own.
class AwardSkeletonMainIconEvent final : public AwardSkeletonMainIcon {
 public:
  void Describe(base::Fields& fields) override;
  void Activate() override;

 private:
  engine::Vec2 _size{80, 80};
};

/// Stands for a cell's texts.
class AwardSkeletonTexts final : public AwardSkeletonAbstract {
 public:
  void Describe(base::Fields& fields) override;
  void Activate() override;
  void Deactivate(bool fully) override;

 private:
  base::Ref<engine::Node> _root;
};

}  // namespace tessaly::awards
