#pragma once

#include "base/guard.h"

/// The way from any thread into the frame loop.
namespace tessaly::engine::MainThread {

/// Queues `action` for the start of the next frame, first in, first out.
void Post(base::Action action);

/// Whether this is the thread that runs the application.
bool IsCurrent();

/// For the frame loop: makes the calling thread the main one.
void Adopt();
/// For the frame loop: runs what is queued now. What those actions post waits for the next call.
void RunQueued();
/// For the frame loop: forgets what is queued.
void DropQueued();

}  // namespace tessaly::engine::MainThread
