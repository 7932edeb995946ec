/*
 * Sets up the services, themes and windows manager that a UI test runs on. The constructor
 * registers the component types, `SetUp` starts the services, and `Windows` builds the manager on
 * first use, which leaves a test room to change the device before that. The methods that add
 * templates or show content go through `Windows`, so they build it too.
 */
#include "support/ui/ui_test.h"

#include "core/screen/screen_utils.h"
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "presentation/localization/localization_listener.h"
#include "support/presentation/themes.h"
#include "ui/catalogs/ui_scene_settings.h"
#include "ui/register_components.h"
#include "ui/windows/abstract_window_view.h"
#include "ui/windows/abstract_window_view_controller.h"
#include "ui/windows/back_button_listener.h"

namespace tessaly::test {

namespace Resources = engine::Resources;

UiTest::UiTest() {
  ui::RegisterComponents(engine::TypeRegistry::Instance());
}

void UiTest::SetUp() {
  PresentationTest::SetUp();
  StartServices();
  UseThemes();
}

ui::WindowsManager& UiTest::Windows() {
  if (_windows) return *_windows;
  _windows = &engine::Instantiate(Resources::Require<ui::WindowsManager>("ui/windows/root"));
  _windows->GetNode().AddComponent<ui::DefaultBackButtonListener>();
  // The manager gets this catalog empty; `AddWindow` fills the same object later.
  _catalog = engine::CreateAsset<ui::UiSceneSettings>();
  _windows->Initialize(_catalog, GetTexts().listener);
  Context().BindWithImplementation<ui::IWindowsManager>(_windows);
  // `AddCatalog` calls `Windows` again. That call returns early only because `_windows` is set by
  // now; otherwise this would recurse without end.
  AddCatalog("ui/popups/catalog");
  return *_windows;
}

void UiTest::UseTablet() {
  engine::Device::SetProfile(engine::DeviceProfile::Tablet());
  core::ScreenUtils::SetDeviceTypeDetector(std::make_shared<core::DeviceTypeDetectorCommon>());
}

void UiTest::AddWindow(std::string_view templateName) {
  // Called for its effect: `_catalog` is null until the manager is made.
  Windows();
  ui::DevicePrefabs& prefabs = _catalog->Prefabs(false);
  // A template without a view must hold a view controller, which `Require` insists on.
  if (const auto view = Resources::Load<ui::AbstractWindowView>(templateName)) {
    prefabs.Windows.push_back(view);
  } else {
    prefabs.ViewControllers.push_back(&Resources::Require<ui::AbstractWindowViewController>(templateName));
  }
}

void UiTest::AddCatalog(std::string_view catalogName) {
  Windows().AddUiSceneSettings(&Resources::Require<ui::UiSceneSettingsBase>(catalogName));
}

engine::Node& UiTest::ShowOnBlankWindow(std::string_view templateName) {
  engine::Node& window =
      engine::Instantiate(Resources::Require<engine::Node>("ui/windows/window"), &Windows().GetNode());
  // A negative x scale mirrors the window for Arabic.
  window.SetScale({Localization().IsArabic() ? -1.0f : 1.0f, 1});
  ui::SetTakesInput(window, true);
  return engine::Instantiate(Resources::Require<engine::Node>(templateName), window.Find("content/body"));
}

void UiTest::Settle() {
  // The top window is asked for anew at each check, so a change of windows during the wait is
  // followed.
  RunUntil([this] { return !Windows().GetTop() || Windows().GetTop()->IsSubscribed(); });
  RunFrames(2);
}

void UiTest::Rotate(engine::ScreenOrientation orientation) {
  engine::Device::Rotate(orientation);
  RunFrames(3);
}

}  // namespace tessaly::test
