/*
 * Builds the element list of the Me window once, in the constructor, and answers the window's
 * calls. Add appends an element and returns a shared pointer to it, so AddButton, GiveContent and
 * the constructor go on setting up what is already in the list. GetElementsSettings hands the list
 * to a window and remembers that window for ShowOfflineToast.
 */
#include "showcase/sample_me_host.h"

#include "engine/assets/resources.h"
#include "engine/drawing/sprite.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/themes/theme_manager.h"
#include "ui/me_window/controls/me_window_control.h"
#include "ui/me_window/me_window_controller.h"
#include "ui/popups/toast_controller.h"
#include "ui/widgets/abstract_window_content.h"

namespace tessaly::showcase {

namespace Resources = engine::Resources;

SampleMeHost::SampleMeHost(base::Action leave) : _leave(std::move(leave)) {
  constexpr int kAlone = 0;
  constexpr int kBlock = 1;
  // Spaces and lines are elements too, so the order of these calls is the order of the list.
  const auto addSpace = [this] { Add("space", kAlone)->Height = 16; };
  const auto addLine = [this] { Add("line", kBlock)->Height = 1; };

  Elements.DefaultElement = AddButton("big_button", kAlone, "profile", "person", "MainColor");
  Elements.DefaultElement->LocalizationKeySubtitile = "sample_profile_text";
  GiveContent(*Elements.DefaultElement, "profile");
  addSpace();
  GiveContent(*AddButton("button", kBlock, "settings", "settings", "ZorIndigo"), "settings");
  addLine();
  const ui::MeWindowElement challenges = AddButton("button", kBlock, "challenges", "calendar", "ZorOrange");
  // Reads the field at each call, so a change by SetShowsChallenges counts without rebuilding the
  // list.
  challenges->GetControlAvailabilityFunc = [self = base::Ref(this)](auto&) { return self->_showsChallenges; };
  GiveContent(*challenges, "challenges");
  addLine();
  GiveContent(*AddButton("button", kBlock, "rules", "book", "ZorGreen"), "rules");
  addSpace();
  // The one button without GiveContent: a press just raises Ratings.
  AddButton("button", kAlone, "rate", "star", "ZorPink")->PressActionDefault =
      base::Guard(this, [this](auto&) { ++Ratings; });
}

ui::MeWindowElement SampleMeHost::Add(std::string_view control, int groupId) {
  const auto element = std::make_shared<ui::MeWindowElementSettingsBase>();
  element->ControlTemplate = &Resources::Require<ui::MeWindowControl>("ui/me_window/" + std::string(control));
  element->GroupId = groupId;
  Elements.ElementsList.push_back(element);
  return element;
}

ui::MeWindowElement SampleMeHost::AddButton(std::string_view control, int groupId, const std::string& name,
                                            const std::string& icon, std::string_view color) {
  const ui::MeWindowElement element = Add(control, groupId);
  // The name rate gives the key sample_rate, and the icon star gives the path ui/icons/star.
  element->LocalizationKeyTitle = "sample_" + name;
  element->Sprite = &Resources::Require<engine::Sprite>("ui/icons/" + icon);
  element->SpriteBackColor = presentation::ThemeManager::ColorOf(color);
  return element;
}

void SampleMeHost::GiveContent(ui::MeWindowElementSettingsBase& element, const std::string& name) {
  // Copies the title key, so the element must have it already, as it does after AddButton.
  element.LocalizationKeyContentTitle = element.LocalizationKeyTitle;
  element.ContentSettings = base::Ref(this);
  // The content is loaded when this function is called, not with the list. The name is captured by
  // value, as the argument may be gone by then.
  element.GetContentTemplateFunc = [name](auto&) {
    return Resources::Load<ui::AbstractWindowContent>("showcase/me/" + name);
  };
}

ui::MeWindowElementsSettings SampleMeHost::GetElementsSettings(ui::MeWindowController& controller) {
  _window = &controller;
  return Elements;
}

void SampleMeHost::OnTabBarClick(ui::TabBarButtonType type) {
  if (type != ui::TabBarButtonType::Me) _leave();
}

void SampleMeHost::SetShowsChallenges(bool shows) {
  _showsChallenges = shows;
  // Raised after the field has its new value, so that a listener that asks for the button's
  // availability gets the new answer.
  RequestUpdate.Raise();
}

void SampleMeHost::ShowOfflineToast() {
  const auto texts = presentation::LocalizationControllerBase::Instance();
  const auto shown = [&](const std::string& key) { return texts->ForDisplay(texts->GetValueByKey(key)); };
  // Needs an earlier call of GetElementsSettings, which sets _window.
  const base::Ref<ui::ToastController> toast = _window->ToastInstance();
  // It takes its present position as the resting one.
  toast->PlayHide(nullptr, false);
  toast->OnInit(
      {shown("sample_offline"), shown("sample_offline_text"), [toast] { toast->PlayHide(nullptr, true); }, false});
  toast->OnSubscribe();
  toast->PlayShow(nullptr, true);
}

}  // namespace tessaly::showcase
