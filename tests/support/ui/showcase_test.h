#pragma once

#include "showcase/sample_home.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/ui/ui_test.h"

namespace tessaly::test {

/// The showcase's sample windows.
class ShowcaseTest : public UiTest {
 public:
  ShowcaseTest();

  /// Opens the window that leads to the others, at the first call. It comes after `UseTablet`.
  showcase::SampleHome& Home();
  /// Presses one of its buttons, and waits for the window that opens.
  void OpenFromHome(const std::string& button);
  /// Presses the Me window's button for this sample, such as "rules".
  static void TapMeButton(const std::string& name);
  /// The control of that button.
  static engine::Node& MeButton(const std::string& name);

 private:
  base::Ref<showcase::SampleHome> _home;
};

}  // namespace tessaly::test
