/*
 * Gathers curves, durations, offsets and scales in one place, with a nested namespace for each
 * group of settings. The numbers are compile-time constants defined here, while the curves are
 * only declared and get their values at run time. Names recur between groups with different
 * values, such as `FadeInDuration` at 0.8 and 0.3, so the group's name is part of the meaning.
 */
#pragma once

#include "ui/design/animation_utils.h"

/// The eases and timings that make the whole application move alike. Times are in seconds, positions in canvas units.
/// The curves are not ready before `main`: do not copy one into another global.
namespace tessaly::ui::DesignConstants {

using AnimationUtils::CreateCurve;

// The two splash screen curves are copies of this one, so a change here changes them as well.
extern const engine::Curve Default;
extern const engine::Curve EaseBoth;
extern const engine::Curve EaseOut;
extern const engine::Curve EaseIn;
extern const engine::Curve CurveSplashScreenIconStart;
extern const engine::Curve CurveSplashScreenIconFadeOut;
/// Overshoots.
extern const engine::Curve CountersFadeInCurve;

namespace ExtraPointsAnimation {
inline constexpr float TargetBackAlpha = 0.37f;
inline constexpr float FadeInDuration = 0.8f;
inline constexpr float FadeOutDuration = 1.05f;
inline constexpr float FadeOutDelay = 0.5f;
inline constexpr float FlareStartDelay = 0.1f;
inline constexpr float FlareFirstStartDelay = 0.5f;
inline constexpr float FlareMoveDuration = 0.6f;
inline constexpr float PointsScaleDownDuration = 0.2f;
inline constexpr float PointsScaleUpDuration = 0.4f;
inline constexpr float PointsScaleDownDelay = 0.1f;
inline constexpr float PointsScaleUp = 1.4f;
inline constexpr float PointsScaleDown2Duration = 0.3f;
inline constexpr float PointsScaleDown2Delay = 0.15f;
// From here to `FlareEndPosX` is 116 units, which in the 0.6 seconds of `FlareMoveDuration` makes
// about 193 units a second. The two ends lie evenly about 0; changing one alone shifts the middle
// of the path.
inline constexpr float FlareStartPosX = -58;
inline constexpr float FlareEndPosX = 58;
inline constexpr int CanvasBaseSortingOrder = 3;
}  // namespace ExtraPointsAnimation

namespace RoundsAnimation {
inline constexpr float FadeOutDuration = 0.2f;
inline constexpr float FadeInDuration = 0.3f;
}  // namespace RoundsAnimation

namespace RoundsFinishAnimation {
// One duration for both directions, where `RoundsAnimation` has 0.2 for out and 0.3 for in.
inline constexpr float FadeInOutDuration = 0.3f;
}  // namespace RoundsFinishAnimation

namespace NeutralTilesAnimation {
inline constexpr float FadeOutDuration = 0.25f;
inline constexpr float FadeInDuration = 0.3f;
// The path to `GlareEndPos` is 72 units, or 120 units a second over `GlareMoveDuration`.
inline constexpr float GlareStartPos = -36;
inline constexpr float GlareEndPos = 36;
inline constexpr float GlareMoveDuration = 0.6f;
inline constexpr float FadeDelay = 0.2f;
}  // namespace NeutralTilesAnimation

namespace NeutralTilesFinishAnimation {
inline constexpr float FadeInOutDuration = 0.3f;
}  // namespace NeutralTilesFinishAnimation

namespace Tutorial {
/// Overshoots.
extern const engine::Curve ToastCurve;
inline constexpr float AnimationOffsetY = 16;
inline constexpr float YOffset = -27;
inline constexpr float TooltipShowDuration = 0.4f;
inline constexpr float TooltipMargin = 16;
// Easily confused with `TooltipShowDuration`, which is 0.4: this one is twenty times as long.
inline constexpr float TooltipShowTime = 8;
}  // namespace Tutorial

namespace ShakeAnimation {
inline constexpr float FirstStepShakeDuration = 0.08f;
inline constexpr float SecondStepShakeDuration = 0.06f;
// The third step has a duration only; the offsets below belong to the first two.
inline constexpr float ThirdStepShakeDuration = 0.03f;
inline constexpr float FirstStepOffsetX = 3;
inline constexpr float SecondStepOffsetX = 2;
}  // namespace ShakeAnimation

namespace NoMovesAvailableAnimation {
inline constexpr float StartScale = 0.5f;
inline constexpr float ViewShowDuration = 0.3f;
inline constexpr float ViewHideDuration = 0.2f;
inline constexpr float ViewHideDelay = 1;
inline constexpr float TargetScoreHideDuration = 0.3f;
inline constexpr float ProgressBarDelay = 0.3f;
inline constexpr float FlagDelay = 0.3f;
}  // namespace NoMovesAvailableAnimation

}  // namespace tessaly::ui::DesignConstants
