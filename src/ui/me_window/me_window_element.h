#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/guard.h"
#include "engine/math/color.h"

namespace tessaly::engine {
class Sprite;
}

namespace tessaly::ui {

class AbstractWindowContent;
class IHideAnimation;
class IShowAnimation;
class MeWindowControl;
class MeWindowElementModel;
class MeWindowGroupsController;

/// An element's own horizontal padding for its content.
struct MeWindowElementContentPaddingSettings {
  bool OverridePadding = false;
  float PhoneValue = 0;
  float TabletPortraitValue = 0;
  float TabletLandscapeValue = 0;
};

/// A place in a block, for hosts that keep the two numbers together.
struct MeWindowElementGroup {
  int GroupId = 0;
  int OrderInGroup = 0;
};

/// One entry of the Me window's list, as its host describes it. Every function may be empty, and an empty key hides
/// its text.
struct MeWindowElementSettingsBase {
  base::Ref<MeWindowControl> ControlTemplate;
  /// Buttons work out their own from their texts.
  float Height = 0;
  base::Ref<engine::Sprite> Sprite;
  engine::Color SpriteBackColor;
  std::string LocalizationKeyTitle;
  std::string LocalizationKeySubtitile;
  /// Elements with the same positive id form one rounded block.
  int GroupId = 0;
  int GroupOrder = 0;
  std::function<void(MeWindowElementModel&)> PressActionDefault;
  /// The content was closed, on a phone.
  std::function<void(MeWindowElementModel&)> PressActionContentBack;
  std::function<bool(MeWindowElementModel&)> GetControlAvailabilityFunc;
  std::function<base::Ref<AbstractWindowContent>(MeWindowElementModel&)> GetContentTemplateFunc;
  std::string LocalizationKeyContentTitle;
  bool ShowContentHeaderSeparator = true;
  std::optional<MeWindowElementContentPaddingSettings> CustomContentPadding;
  /// For the content's `OnInit`.
  std::any ContentSettings;
};

/// Elements are told apart by identity: a host that gives the same one again keeps its control and content.
using MeWindowElement = std::shared_ptr<MeWindowElementSettingsBase>;

struct MeWindowElementsSettings {
  /// What a tablet opens when nothing is open.
  MeWindowElement DefaultElement;
  std::vector<MeWindowElement> ElementsList;
};

/// An element, with what the window has made for it.
class MeWindowElementModel : public base::Object {
 public:
  using Press = std::function<void(MeWindowElementModel&)>;

  MeWindowElementModel(MeWindowElement settings, std::shared_ptr<MeWindowGroupsController> groupsController,
                       Press pressActionInner)
      : Settings(std::move(settings)),
        PressActionInner(std::move(pressActionInner)),
        GroupsController(std::move(groupsController)) {}

  bool IsAvailable() { return !Settings->GetControlAvailabilityFunc || Settings->GetControlAvailabilityFunc(*this); }

  MeWindowElement Settings;
  Press PressActionInner;
  base::Ref<MeWindowControl> SpawnedControl;
  /// Made when it is first opened.
  base::Ref<AbstractWindowContent> SpawnedContent;
  std::shared_ptr<MeWindowGroupsController> GroupsController;
  /// The content's own, which only tablets play.
  base::Ref<IShowAnimation> ShowAnimation;
  base::Ref<IHideAnimation> HideAnimation;
};

using MeWindowModels = std::vector<std::shared_ptr<MeWindowElementModel>>;

}  // namespace tessaly::ui
