/*
 * Puts a template's screen over the game and ends it through Finish, whether by a button, a lost
 * focus or the countdown. Taking the keyboard focus in Show is what makes an earlier overlay lose
 * it and finish.
 */
#include "desktop/plugins/screens/overlay.h"

#include <algorithm>

#include "desktop/plugins/screens/screen.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"

namespace tessaly::desktop {

using namespace engine;

Overlay& Overlay::Show(std::string_view name, EndHandler onEnd) {
  constexpr float kFadeSeconds = 0.15f;

  Node& screen = CreateScreen(name);
  Overlay& overlay = screen.AddComponent<Overlay>();
  overlay._onEnd = std::move(onEnd);
  for (const auto& button : screen.GetComponentsInChildren<Button>()) {
    button->Clicked.Subscribe(&overlay, [&overlay] { overlay.Finish(End::Dismissed); });
  }
  // Unscaled, so that the fade goes on while the game's time is stopped.
  if (const auto group = screen.GetComponent<CanvasGroup>()) Tweens::Fade(group, 1, kFadeSeconds).Unscaled();
  System<Input>().SetFocus(&overlay);
  return overlay;
}

Routine Overlay::CountDown(double seconds) {
  constexpr float kLongestFrame = 0.25f;

  const auto bar = GetNode().Find("safe/progress/fill");
  // A frame adds at most 0.25 seconds, so one that comes after ten minutes minimised hardly moves
  // the bar.
  for (double elapsed = 0; elapsed < seconds; elapsed += std::min(Time::RealDelta(), kLongestFrame)) {
    if (bar) bar->GetComponent<Image>()->SetFillAmount(static_cast<float>(elapsed / seconds));
    co_await NextFrame();
  }
  Finish(End::RanOut);
}

void Overlay::Finish(End end) {
  // Several causes can end the same overlay; only the first gets past this.
  if (!IsAlive()) return;
  // The handler is copied into the posted call, because the overlay is gone when it runs.
  if (_onEnd) MainThread::Post([onEnd = _onEnd, end] { onEnd(end); });
  GetNode().Destroy();
}

}  // namespace tessaly::desktop
