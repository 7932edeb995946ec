#pragma once

#include <vector>

#include "base/fields.h"
#include "engine/assets/lazy.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Image;
}

namespace tessaly::tournaments {

/// A picture and the image that shows it; the reference loads the picture when it is first followed.
struct LazyImageSpriteSetter {
  engine::Lazy<engine::Sprite> _sprite;
  base::Ref<engine::Image> _image;

  void Describe(base::Fields& fields);
  void Set() const;
  void Clear() const;
};

/// Keeps a screen's pictures out of its images while it is not shown: `Show` gives each image its picture, loading it
/// on the first show, and `Hide` takes it back, so that a hidden screen holds none of them.
///
///     - LazyImageSetterController: {lazyImages: [{sprite: tournaments/sprites/cup_large, image: body/cup}]}
class LazyImageSetterController final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void Show();
  void Hide();

 private:
  std::vector<LazyImageSpriteSetter> _lazyImages;
};

/// One picture on its own: its image gets it when it starts and gives it back when it is destroyed.
///
///     - LazySpriteSetter: {sprite: tournaments/sprites/cup_large, image: "."}
class LazySpriteSetter final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

 protected:
  void Start() override { _setter.Set(); }
  void OnDestroy() override { _setter.Clear(); }

 private:
  LazyImageSpriteSetter _setter;
};

}  // namespace tessaly::tournaments
