#pragma once

#include <string>

#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/presentation/presentation_test.h"

namespace tessaly::test {

/// The designer's tools on their own screen, whichever device is staged. Paths are those of `FindNode`.
class LevelToolsTest : public PresentationTest {
 public:
  void SetUp() override;

  /// Loads the scene and lets it start.
  void Open(const std::string& scene);

  static void Click(std::string_view path) { Tap(FindNode(path)); }
  /// Replaces the text of an input field, and runs a frame.
  void Fill(std::string_view path, std::string text);
  void Choose(std::string_view dropdownPath, int option);
  static const std::string& TextOf(std::string_view labelPath);

  /// Takes a level line through the editor's load popup.
  void LoadIntoEditor(std::string line);
};

}  // namespace tessaly::test
