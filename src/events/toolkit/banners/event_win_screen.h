#pragma once

#include <memory>

#include "base/enum_names.h"
#include "engine/math/color.h"
#include "ui/widgets/abstract_widget_controller.h"

namespace tessaly::events {

class IFastThemesAccess;

enum class EventWinScreenWidgetAnimationType { Isolated = 0, Shared = 1 };
TESSALY_ENUM_NAMES(EventWinScreenWidgetAnimationType, Isolated, Shared)

/// The base of an event's win-screen widget.
class EventWinScreenWidgetBase : public ui::AbstractWidgetController {
 public:
  EventWinScreenWidgetAnimationType AnimationType() const {
    return static_cast<EventWinScreenWidgetAnimationType>(WidgetAnimationType());
  }
  void SetAnimationType(EventWinScreenWidgetAnimationType type) {
    SetWidgetAnimationType(static_cast<ui::WidgetAnimationType>(type));
  }
  /// Whether the widget shows the player's wallet.
  virtual bool IsWallet() const { return false; }
};

/// The colours of the win screen that an event type hands to the shell.
struct EventWinScreenData {
  engine::Color GradientTop, GradientCenter, GradientBottom, OverlayTop, OverlayBottom, ButtonFill, Shadow;
  /// Not set by event types.
  std::shared_ptr<IFastThemesAccess> ThemesAccess;
};

/// The colours of the action sheet that an event type hands to the shell.
struct EventActionSheetData {
  engine::Color TextDefault, TextDisabled, SheetBackground, BackgroundPressed, Separator;
};

}  // namespace tessaly::events
