#pragma once

#include <string_view>
#include <utility>

#include "engine/device/device.h"
#include "support/presentation/presentation_test.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::ui {
class UiSceneSettings;
}

namespace tessaly::test {

/// Content, native services, texts, themes and a windows manager with the popups' catalog, all bound in `Context()`, on
/// the staged device and in its language. A later layer's fixture registers its components in its constructor, and
/// calls this `SetUp` first if it has one.
///
///     auto& settings = OpenWindow<SettingsWindow>("shell/settings");
///     Tap(FindNode("settings/close"));
///     Settle();
class UiTest : public PresentationTest {
 public:
  UiTest();
  void SetUp() override;

  /// Made at the first call.
  ui::WindowsManager& Windows();
  /// For a test of one device: call it before anything has asked about the screen, so first in the body.
  void UseTablet();

  /// Lets the manager find this template of a window or view, on any device.
  void AddWindow(std::string_view templateName);
  void AddCatalog(std::string_view catalogName);

  /// Adds the template, opens the window (with `data`, if given) and waits until it takes input.
  template <class T, class... Data>
  T& OpenWindow(std::string_view templateName, Data&&... data) {
    AddWindow(templateName);
    const base::Ref<T> window = Windows().Open<T>(std::forward<Data>(data)..., false);
    Settle();
    return *window;
  }

  /// Puts a template that is no window into the safe area of a blank one.
  engine::Node& ShowOnBlankWindow(std::string_view templateName);

  /// Runs frames until the top window, if there is one, takes input, and two more.
  void Settle();
  /// Turns a tablet, and runs the frames in which the windows follow.
  void Rotate(engine::ScreenOrientation orientation);

 private:
  base::Ref<ui::WindowsManager> _windows;
  base::Ref<ui::UiSceneSettings> _catalog;
};

}  // namespace tessaly::test
