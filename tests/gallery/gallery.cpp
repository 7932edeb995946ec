/*
 * Keeps a table of scenes by name, filled while static objects are initialised, and runs one of
 * them per process as a GoogleTest test that writes PNG files. Run fills the request and the
 * current stage and registers the scene asked for, whose body goes through Shoot. Saving builds
 * each file name from that request and stage, so both have to be set before the test starts.
 */
#include "gallery/gallery.h"

#include <iostream>

#include "base/files.h"
#include "support/engine/screenshot.h"
#include "support/engine/stage.h"

namespace tessaly::gallery {
namespace {

struct Request {
  base::Path folder;
  std::string scene;
};

Request request;

// The table is a local static because scenes in other source files add themselves during static
// initialisation, possibly before this file's own globals are constructed.
std::map<std::string, SceneFactory>& Scenes() {
  static std::map<std::string, SceneFactory> scenes;
  return scenes;
}

void Save(const engine::Picture& picture, std::string_view suffix) {
  const test::Stage& stage = test::CurrentStage();
  const std::string name = request.scene + (suffix.empty() ? "" : "_") + std::string(suffix);
  const base::Path file = request.folder / (name + '-' + stage.device + '-' + stage.language + ".png");
  base::ReplaceFile(file, picture.EncodePng());
  std::cout << file.string() << std::endl;
}

/// Says nothing unless something fails.
class FailurePrinter final : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.failed()) std::cerr << request.scene << " on " << test::CurrentStage().device << ": " << result;
  }
};

}  // namespace

void Snap(std::string_view suffix) {
  Save(test::TakeScreenshot(), suffix);
}

void SnapStrip(test::EngineTest& test, int count, double seconds, std::string_view suffix) {
  constexpr int kColumns = 6;
  constexpr int kGap = 8;
  constexpr float kScale = 1.0f / 3;

  engine::Picture strip;
  for (int index = 0; index < count; ++index) {
    // The wait comes before each frame but the first, so 8 frames at 0.05 s span 0.35 s, not 0.4
    // s.
    if (index > 0) test.RunSeconds(seconds);
    const engine::Picture frame = test::TakeScreenshot(kScale);
    const int cellWidth = frame.width + kGap;
    const int cellHeight = frame.height + kGap;
    if (index == 0) {
      // Rounds up: 8 frames give (8 + 5) / 6 = 2 rows. The strip is sized here because the frame's
      // size is known only once one has been taken.
      const int rows = (count + kColumns - 1) / kColumns;
      strip = engine::Picture::Filled(cellWidth * std::min(count, kColumns), cellHeight * rows, {96, 104, 128, 255});
    }
    // Half the gap on each side leaves 4 pixels around a frame; index 7 lands in column 1 of row
    // 1.
    strip.Paste(frame, index % kColumns * cellWidth + kGap / 2, index / kColumns * cellHeight + kGap / 2);
  }
  Save(strip, suffix);
}

bool AddScene(std::string name, SceneFactory make) {
  // This runs during static initialisation, where nothing catches the exception, so a duplicate
  // name ends the program before Run is reached.
  if (!Scenes().emplace(name, make).second) throw base::InvalidOperationError("two scenes are called " + name);
  return true;
}

void Shoot(test::EngineTest& test, const std::function<void()>& setScene) {
  test::UseOffscreenRenderer();
  try {
    setScene();
  } catch (const std::exception& error) {
    // The picture of where it got stuck is the best clue.
    ADD_FAILURE() << base::DescribeError(error);
  }
  test.RunFrames();
  Snap({});
}

int Run(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Read after InitGoogleTest, which takes its own flags out of argv and lowers argc.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments == std::vector<std::string>{"--list"}) {
    for (const auto& [name, make] : Scenes()) std::cout << name << '\n';
    return 0;
  }
  if (arguments.size() != 4 || !Scenes().contains(arguments[1])) {
    std::cerr << "usage: tessaly-gallery --list | DIR NAME DEVICE LANGUAGE\n";
    return 2;
  }

  request = {arguments[0], arguments[1]};
  test::CurrentStage() = {.device = arguments[2], .language = arguments[3]};
  testing::RegisterTest("gallery", request.scene.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                        Scenes()[request.scene]);
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  // Release hands the default printer back to the caller, hence the delete; Append takes ownership
  // of the new one.
  delete listeners.Release(listeners.default_result_printer());
  listeners.Append(new FailurePrinter);
  return RUN_ALL_TESTS();
}

}  // namespace tessaly::gallery
