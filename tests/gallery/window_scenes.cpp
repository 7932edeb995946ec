/*
 * Puts sample windows on the screen in chosen states for the gallery. Most scenes call Start
 * before they open a window through the shared window manager, then either let it settle or stop
 * the clock early. That choice decides whether the window is seen at rest or on its way in.
 */
#include "gallery/gallery.h"
#include "support/ui/sample_windows.h"
#include "ui/popups/loading_screens.h"
#include "ui/popups/zor_popup_controller.h"
#include "ui/screen/raw_image_utils.h"
#include "ui/transitions/modal_window_transition.h"

namespace tessaly::test {
namespace {

using namespace ui;
using enum ZorTransitionType;

GALLERY_SCENE(SampleWindowsTest, window_popup) {
  Start();
  Windows().Open<ZorPopupController>(SamplePopup(nullptr, nullptr), true);
  Settle();
}

GALLERY_SCENE(SampleWindowsTest, window_toast) {
  Start();
  AddSampleToast(nullptr).PlayShow(nullptr, true);
  RunSeconds(0.5);
}

GALLERY_SCENE(SampleWindowsTest, window_loading) {
  Start();
  Windows().Open<ZorLoadingScreenController>(ZorLoadingScreenData{}, true);
  Settle();
}

// A tenth of a second, with no Settle after it, ends the scene while the slide is still under way.
GALLERY_SCENE(SampleWindowsTest, window_slide) {
  Start();
  Windows().Open<WindowB>(std::make_shared<ZorTransitionWithFading>(Forward, ZorTransitionDirection::FromRightToLeft),
                          false);
  RunSeconds(0.1);
}

GALLERY_SCENE(SampleWindowsTest, window_modal) {
  Start();
  Windows().Open<ModalM>(std::make_shared<ModalWindowTransition>(Forward, ModalOpenType::New), true);
  Settle();
  // ModalN opens only after ModalM has settled, so the "change" picture shows one modal giving way
  // to another.
  Windows().Open<ModalN>(std::make_shared<ModalWindowTransition>(Forward, ModalOpenType::Change), false);
  RunSeconds(0.1);
  gallery::Snap("change");
  Settle();
}

GALLERY_SCENE(UiTest, window_filmed_picture) {
  ShowOnBlankWindow("showcase/windows/mirror").GetComponent<RawImageUtils>()->StartRender();
}

}  // namespace
}  // namespace tessaly::test
