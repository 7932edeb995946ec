#pragma once

#include "base/guard.h"

namespace tessaly::engine {
class Image;
}

namespace tessaly::shell {

/// Fades an image that hides a window from clear to opaque, in place of any fade that it was running. It stays on.
void FadeCoverIn(engine::Image& cover, float seconds, base::Action onDone);
/// The reverse. The image is switched off before `onDone`.
void FadeCoverOut(engine::Image& cover, float seconds, base::Action onDone);

}  // namespace tessaly::shell
