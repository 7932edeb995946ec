/*
 * Connects a content's optional button and toggle to the SampleMeHost that OnInit receives, and
 * fades the content in and out by its canvas group. One tween, _fade, serves both directions, so a
 * new fade or ShowLogic first kills the previous one.
 */
#include "showcase/sample_me_content.h"

#include "engine/canvas/canvas_group.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "showcase/sample_me_host.h"
#include "ui/buttons/zor_toggle.h"

namespace tessaly::showcase {

void SampleMeContent::Describe(base::Fields& fields) {
  fields.Optional("toastButton", _toastButton);
  fields.Optional("challengesToggle", _challengesToggle);
}

void SampleMeContent::OnInit(const std::any& data) {
  // Throws std::bad_any_cast unless the data is exactly the kind of Ref that
  // SampleMeHost::GiveContent stores.
  _host = std::any_cast<base::Ref<SampleMeHost>>(data);
}

void SampleMeContent::OnSubscribe() {
  if (_toastButton) _toastButton->Clicked.Subscribe(_host.Get(), &SampleMeHost::ShowOfflineToast);
  if (_challengesToggle) _challengesToggle->Subscribe(_host.Get(), &SampleMeHost::SetShowsChallenges);
}

void SampleMeContent::OnUnsubscribe() {
  if (_toastButton) _toastButton->Clicked.Clear();
  if (_challengesToggle) _challengesToggle->Unsubscribe();
}

void SampleMeContent::ShowLogic() {
  _fade.Kill();
  GetNode().SetActive(true);
  GetNode().GetComponent<engine::CanvasGroup>()->SetAlpha(1);
  if (_challengesToggle) _challengesToggle->SetStartValue(_host->ShowsChallenges());
}

void SampleMeContent::PlayShow(base::Action showLogic, base::Action onComplete) {
  // Runs before the fade starts, since ShowLogic kills the tween and sets the alpha to 1.
  showLogic();
  Fade(0, 1, std::move(onComplete));
}

void SampleMeContent::PlayHide(base::Action hideLogic, base::Action onComplete) {
  // Hiding waits for the end of the fade, as an inactive node would not be seen fading.
  Fade(1, 0, [hideLogic, onComplete] {
    hideLogic();
    onComplete();
  });
}

void SampleMeContent::Fade(float from, float to, base::Action onComplete) {
  constexpr float kSeconds = 0.15f;
  const auto group = GetNode().GetComponent<engine::CanvasGroup>();
  _fade.Kill();
  group->SetAlpha(from);
  _fade = engine::Tweens::Fade(group, to, kSeconds).OnComplete(std::move(onComplete));
}

}  // namespace tessaly::showcase
