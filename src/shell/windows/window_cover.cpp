/*
 * Runs one fade at a time on a cover image, from a fixed starting alpha, whatever state an earlier
 * fade left.
 */
#include "shell/windows/window_cover.h"

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::shell {
namespace {

engine::Tween Fade(engine::Image& cover, float from, float to, float seconds) {
  engine::Tweens::KillAll(cover);
  cover.GetNode().SetActive(true);
  cover.SetAlpha(from);
  return engine::Tweens::Fade(cover, to, seconds).Eased(engine::Ease::Linear);
}

}  // namespace

void FadeCoverIn(engine::Image& cover, float seconds, base::Action onDone) {
  Fade(cover, 0, 1, seconds).OnComplete(std::move(onDone));
}

void FadeCoverOut(engine::Image& cover, float seconds, base::Action onDone) {
  Fade(cover, 1, 0, seconds).OnComplete([&cover, onDone = std::move(onDone)] {
    // Switched off first, so that if onDone starts a new fade in, the image it activates stays on.
    cover.GetNode().SetActive(false);
    base::Invoke(onDone);
  });
}

}  // namespace tessaly::shell
