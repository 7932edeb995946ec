/*
 * Gives images their pictures on show and takes them away on hide: `Set` follows the lazy
 * reference, and `Clear` leaves the image with no sprite.
 */
#include "tournaments/ui/calibration/lazy_image_setters.h"

#include "engine/drawing/image.h"

namespace tessaly::tournaments {

void LazyImageSpriteSetter::Describe(base::Fields& fields) {
  fields.Required("sprite", _sprite);
  fields.Required("image", _image);
}

void LazyImageSpriteSetter::Set() const {
  if (_image) _image->SetSprite(_sprite.Get());
}

void LazyImageSpriteSetter::Clear() const {
  if (_image) _image->SetSprite(nullptr);
}

void LazyImageSetterController::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Optional("lazyImages", _lazyImages);
}

void LazyImageSetterController::Show() {
  for (const LazyImageSpriteSetter& setter : _lazyImages) setter.Set();
}

void LazyImageSetterController::Hide() {
  for (const LazyImageSpriteSetter& setter : _lazyImages) setter.Clear();
}

void LazySpriteSetter::Describe(base::Fields& fields) {
  Component::Describe(fields);
  // Names the setter's parts directly, so the component's description stays flat instead of
  // nesting a setter.
  fields.Required("sprite", _setter._sprite);
  fields.Required("image", _setter._image);
}

}  // namespace tessaly::tournaments
