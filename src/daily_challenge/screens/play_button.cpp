/*
 * Fills the slot beside a play button with an instance of the host's template for its placement
 * and passes calls on to it. Init picks and instantiates the template. Without settings or a
 * template it makes no instance, and with none the forwarding methods do nothing. The test content
 * answers Show and Hide by switching its own node on and off.
 */
#include "daily_challenge/screens/play_button.h"

#include "base/errors.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace tessaly::daily_challenge {

void DailyChallengePlayButtonTestContent::Describe(base::Fields& fields) {
  fields.Required("root", _root);
  fields.Optional("content", _content);
  fields.Optional("layoutElementComponent", _layoutElement);
}

void DailyChallengePlayButtonTestContent::Show() {
  GetNode().SetActive(true);
}

void DailyChallengePlayButtonTestContent::Hide() {
  GetNode().SetActive(false);
}

void DailyChallengePlayButtonContentSettings::Describe(base::Fields& fields) {
  fields.Optional("playButtonTemplate", PlayButtonTemplate);
  fields.Optional("playButtonLoseScreenTemplate", PlayButtonLoseScreenTemplate);
  fields.Optional("bannerTemplate", BannerTemplate);
}

void DailyChallengePlayButton::Describe(base::Fields& fields) {
  fields.Required("parent", _parent);
}

void DailyChallengePlayButton::Init(base::Ref<DailyChallengePlayButtonContentSettings> settings, Placement placement) {
  _settings = std::move(settings);
  // Checked before the placement, so without settings even a value outside the three returns
  // quietly instead of throwing.
  if (!_settings) return;
  base::Ref<DailyChallengePlayButtonAbstractContent> original;
  switch (placement) {
    case Placement::LoseScreen:
      original = _settings->PlayButtonLoseScreenTemplate;
      break;
    case Placement::Calendar:
      original = _settings->PlayButtonTemplate;
      break;
    case Placement::Banner:
      original = _settings->BannerTemplate;
      break;
    default:
      throw base::ArgumentOutOfRangeError("placement");
  }
  if (!original) return;
  // The instance gets its Init as soon as it is placed under _parent, before any forwarded call
  // can reach it.
  _instance = &engine::Instantiate(*original, _parent);
  _instance->Init();
}

void DailyChallengePlayButton::Show() {
  if (_instance) _instance->Show();
}

void DailyChallengePlayButton::Hide() {
  if (_instance) _instance->Hide();
}

void DailyChallengePlayButton::Subscribe() {
  if (_instance) _instance->Subscribe();
}

void DailyChallengePlayButton::Unsubscribe() {
  if (_instance) _instance->Unsubscribe();
}

void DailyChallengePlayButton::OnClick() {
  if (_instance) _instance->OnClick();
}

}  // namespace tessaly::daily_challenge
