#pragma once

#include "ui/windows/back_button_listener.h"

namespace tessaly::shell {

/// Hears the back key from `WindowsManagersResolver`, and only while its manager is the one that opened a window last.
class TemplateBackButtonListener final : public engine::Component, public ui::IBackButtonListener {};

}  // namespace tessaly::shell
