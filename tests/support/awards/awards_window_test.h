#pragma once

#include "awards/window/awards_screen_vc.h"
#include "awards/window/awards_window_content.h"
#include "support/awards/awards_services.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/ui/sample_windows.h"

namespace tessaly::test {

/// The awards window over a sample one, with the real manager and backend behind it.
class AwardsWindowTest : public SampleWindowsTest {
 public:
  AwardsWindowTest();

  /// Starts the manager, and waits for the answer to its request for the catalog.
  void StartAwards();
  /// Every month of `years` years from 2024 on. Every third cup is unfinished.
  void GrantCups(int years);

  /// As the menu does it; `OpenAwards` also waits until the window takes input and has its pictures.
  void BeginToOpenAwards(std::optional<awards::AwardsScreenData> data = {});
  void OpenAwards(std::optional<awards::AwardsScreenData> data = {});
  void CloseAwards();
  /// Plays the host of the island.
  awards::AwardsWindowContentInnerTablet& ShowIsland();

  /// Taps a segment of the switch, and waits for the slide.
  void TapTab(int index);

  AwardsServices Awards;
};

}  // namespace tessaly::test
