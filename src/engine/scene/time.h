#pragma once

#include <cstdint>

/// The frame's time, in seconds. Except for `SinceStartup`, every value stays the same for a whole frame.
namespace tessaly::engine::Time {

std::int64_t FrameCount();

/// Game time: it follows the time scale, and a frame adds a third of a second at most.
double Scaled();
float Delta();

/// Real time at the start of this frame.
double Real();
float RealDelta();

/// Real time at this very moment.
double SinceStartup();

float Scale();
void SetScale(float scale);

/// The fixed step: 50 a second of game time, and as many of real time, whatever the frame rate.
inline constexpr double kFixedStep = 1.0 / 50;
/// Whole fixed steps that this frame's start passed, of game time or of real time. A frame at 60 a second passes
/// one step in five frames out of six; a long frame passes several.
int FixedSteps(bool isUnscaled = false);

/// For the frame loop: starts a new frame at the clock's present reading.
void BeginFrame();

}  // namespace tessaly::engine::Time
