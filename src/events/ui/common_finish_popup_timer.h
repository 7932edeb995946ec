#pragma once

#include <string>

#include "base/ref.h"
#include "engine/scene/component.h"
#include "events/ui/common_text_font_pair.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::events {

/// The finish popup's row of an icon and a text, such as the time the event ran over, centred as one group.
class CommonFinishPopupTimer final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Shows the text and gives the row's height: the text's, at least the row's minimum.
  float SetText(const presentation::OutsideText& text);
  void ConfigureLayout();

 private:
  CommonTextFontPair _title;
  base::Ref<engine::Node> _icon;
  float _space = 8;
  float _minHeight = 24;
};

}  // namespace tessaly::events
