/*
 * Defines the shared ease curves, which are built when the program starts.
 */
#include "ui/design/design_constants.h"

namespace tessaly::ui::DesignConstants {

using engine::Curve;
using engine::WeightedMode;

const Curve Default = CreateCurve(0.25f, 0.1f, 0.25f, 1);
const Curve EaseBoth = CreateCurve(0.42f, 0, 0.58f, 1);
const Curve EaseOut = AnimationCurveHelper::Create(0, 0, WeightedMode::Both, 0.58f, 1, WeightedMode::In);
const Curve EaseIn = AnimationCurveHelper::Create(0.42f, 0, WeightedMode::Out, 1, 1, WeightedMode::Both);
// Copies `Default`, so it has to stay below it: globals within one source file are initialised
// from top to bottom, and an earlier copy would be taken too soon.
const Curve CurveSplashScreenIconStart = Default;
const Curve CurveSplashScreenIconFadeOut = Default;
const Curve CountersFadeInCurve = CreateCurve(0.2f, 0.1f, 0.2f, 2);
const Curve Tutorial::ToastCurve = CreateCurve(0.23f, 1.56f, 0.57f, 1.24f);

}  // namespace tessaly::ui::DesignConstants
