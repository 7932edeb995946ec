#pragma once

#include "game_screen/popups/popup_host.h"
#include "support/ui/ui_test.h"

namespace tessaly::test {

class ClickCounter final : public base::Object, public game_screen::ISoundManager {
 public:
  int clicks = 0;

  void PlayButtonClick() override { ++clicks; }
};

/// For the parts of the game's screens that need no match: its texts, analytics, sounds and popups.
class HudTest : public UiTest {
 public:
  HudTest();
  void SetUp() override;

  int Clicks() const { return _sounds->clicks; }

  /// The component of that class in a template, shown on a blank window.
  template <class T>
  T& Show(std::string_view templateName) {
    T& component = *ShowOnBlankWindow(templateName).GetComponentInChildren<T>();
    RunFrames(2);
    return component;
  }

 private:
  std::shared_ptr<ClickCounter> _sounds = std::make_shared<ClickCounter>();
};

/// The text of the label at a path, as `FindNode` reads it.
std::string TextAt(std::string_view path);

}  // namespace tessaly::test
