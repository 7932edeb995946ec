/*
 * Holds the registered controller by weak pointer, so registering does not keep it alive and
 * `Instance` gives null once its last owner lets go.
 */
#include "presentation/fonts/text_fonts_controller_base.h"

namespace tessaly::presentation {
namespace {

std::weak_ptr<TextFontsControllerBase> currentFontsController;

}  // namespace

std::shared_ptr<TextFontsControllerBase> TextFontsControllerBase::Instance() {
  return currentFontsController.lock();
}

void TextFontsControllerBase::SetInstance(const std::shared_ptr<TextFontsControllerBase>& instance) {
  currentFontsController = instance;
}

}  // namespace tessaly::presentation
