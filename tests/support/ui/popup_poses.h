#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

namespace tessaly::engine {
class CanvasGroup;
class Image;
class Node;
}  // namespace tessaly::engine

namespace tessaly::test {

/// What a popup shows at one moment: its dim's alpha, its panel's alpha and its panel's scale.
struct PopupPose {
  float back = 0;
  float panel = 0;
  float scale = 0;
};

/// A popup of a dim that fills it and a 300 × 200 panel in its middle, made for an animation's test.
struct PosedPopup {
  engine::Node* root = nullptr;
  /// An image, with a group of its own.
  engine::Node* dim = nullptr;
  engine::CanvasGroup* panel = nullptr;

  /// With the dim's alpha read from its image, or from its group.
  PopupPose Pose() const;
  PopupPose GroupPose() const;
};

/// The popup under `parent`, with the components that `components` lists in JSON; they name the parts "dim" and
/// "panel". The dim's image has the alpha `dimAlpha`, its group 1.
PosedPopup BuildPopup(std::string_view components, engine::Node& parent, float dimAlpha = 0.7f);

/// How one value of a popup moves: from, to, over `seconds`, along `ease`, which maps the share of the time passed to
/// the share of the way gone.
struct PosePath {
  float from = 0;
  float to = 0;
  double seconds = 0;
  std::function<float(float)> ease;

  float At(double elapsed) const;
};

/// The three values of a popup's show or hide, each on its own path from the same start.
struct PopupMotion {
  PosePath back;
  PosePath panel;
  PosePath scale;
};

/// Runs the clock of the running test to each of `moments` (seconds since the animation was started, in order) and
/// expects `read()` there to be `motion`'s pose, alphas held inside 0..1.
void ExpectPoses(const std::function<PopupPose()>& read, const PopupMotion& motion,
                 std::initializer_list<double> moments, float tolerance = 0.005f);

}  // namespace tessaly::test
