/*
 * Gives a test five sample windows in a catalog of their own, and a shared log of what happens to
 * them. `Start` loads the texts, builds the templates under an inactive node, registers them,
 * opens the first window and empties the log. From then on the windows write to the log
 * themselves, and the manager's close event adds its entries.
 */
#include "support/ui/sample_windows.h"

#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "presentation/localization/providers/additional_text_file_provider.h"
#include "ui/catalogs/ui_scene_settings.h"

namespace tessaly::test {
namespace {

namespace Resources = engine::Resources;

/// The content builder knows no test classes, so the controller joins a copy of the layout that is never active.
template <class Window>
Window* MakeTemplate(std::string_view layout, engine::Node& shelf) {
  engine::Node& root = engine::Instantiate(Resources::Require<engine::Node>(layout), &shelf);
  auto& window = root.AddComponent<Window>();
  // Several windows share one layout, so the three copies of the sliding one end up named "A", "B"
  // and "C".
  root.SetName(window.ScreenId());
  return &window;
}

}  // namespace

std::vector<std::string>& SampleWindowBase::Calls() {
  // The list lives as long as the process, so entries of an earlier test stay until `Start` clears
  // them.
  static std::vector<std::string> calls;
  return calls;
}

void SampleWindowBase::Show(bool playAnimation, base::Action onComplete) {
  // Noted before the base class runs, so whatever that call leads to is logged after it.
  Note(playAnimation ? "Show animated" : "Show");
  AbstractWindowViewController::Show(playAnimation, std::move(onComplete));
}

void SampleWindowBase::Hide(bool beforePopup, bool playAnimation, base::Action onComplete) {
  // `beforePopup` wins over `playAnimation`: with both set, the entry is "Hide before popup".
  Note(beforePopup ? "Hide before popup" : playAnimation ? "Hide animated" : "Hide");
  AbstractWindowViewController::Hide(beforePopup, playAnimation, std::move(onComplete));
}

void SampleWindowBase::PlayShow(base::Action showLogic, base::Action onComplete) {
  // The window is shown at once and only the completion waits. In `PlayHide` both wait, the hiding
  // first and then the completion.
  showLogic();
  engine::Tweens::After(this, kAnimationSeconds, onComplete);
}

void SampleWindowBase::PlayHide(base::Action hideLogic, base::Action onComplete) {
  engine::Tweens::After(this, kAnimationSeconds, [hideLogic, onComplete] {
    hideLogic();
    onComplete();
  });
}

WindowA& SampleWindowsTest::Start() {
  const auto words = std::make_shared<presentation::AdditionalLocalizationTextFileProvider>(
      "showcase", "windows", Resources::Require<presentation::ILocalizationFiles>("showcase/windows/words"), 0,
      presentation::AdditionalLocalizationTextFileProvider::Origin::Application);
  words->Initialize(Localization().GetActual());
  Localization().TryAddAdditionalProvider(words);

  engine::Node& shelf = engine::Node::Create("shelf");
  // Deactivated before the templates are added, so that their controllers are never active in the
  // scene.
  shelf.SetActive(false);
  constexpr std::string_view kSliding = "showcase/windows/sliding";
  constexpr std::string_view kModal = "showcase/windows/modal";
  const auto catalog = engine::CreateAsset<ui::UiSceneSettings>();
  catalog->Prefabs(false).ViewControllers = {
      MakeTemplate<WindowA>(kSliding, shelf), MakeTemplate<WindowB>(kSliding, shelf),
      MakeTemplate<WindowC>(kSliding, shelf), MakeTemplate<ModalM>(kModal, shelf), MakeTemplate<ModalN>(kModal, shelf)};
  _samples = catalog;
  Windows().AddUiSceneSettings(catalog);
  Windows().WindowClosed.Subscribe(
      [](ui::IWindowController& window) { SampleWindowBase::Calls().push_back(window.ScreenId() + " closed"); });

  WindowA& first = *Windows().Open<WindowA>();
  // The opening has to finish before the log is cleared, or its late entries would show up in the
  // test's own.
  Settle();
  SampleWindowBase::Calls().clear();
  return first;
}

ui::ZorPopupData SampleWindowsTest::SamplePopup(base::Action yes, base::Action no) {
  return {"sample_popup_title", "sample_popup_text", "sample_popup",
          ui::ZorPopupButtonData{"sample_popup_yes", std::move(yes)},
          ui::ZorPopupButtonData{"sample_popup_no", std::move(no)}};
}

ui::ToastController& SampleWindowsTest::AddSampleToast(base::Action onClose) {
  // The toast goes straight into the top window's body, so a window must be open already. `OnInit`
  // and `OnSubscribe` are called here by hand, in that order.
  auto& toast = engine::Instantiate(Resources::Require<ui::ToastController>("ui/popups/toast"),
                                    Windows().GetTop()->GetView()->Find("content/body"));
  toast.OnInit({Shown("sample_toast_title"), Shown("sample_toast_text"), std::move(onClose), true});
  toast.OnSubscribe();
  return toast;
}

}  // namespace tessaly::test
