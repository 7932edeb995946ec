#pragma once

#include "awards/window/awards_window_content_base.h"

namespace tessaly::engine {
class Button;
}
namespace tessaly::ui {
class SafeAreaContent;
}

namespace tessaly::awards {

/// The content of the awards window, whose tabs are pages.
class AwardsWindowContent final : public AwardsWindowContentBase {
 public:
  void Describe(base::Fields& fields) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;

 private:
  void ConfigureSafeArea() override;

  std::vector<base::Ref<engine::Button>> _closeButtons;
  base::Ref<ui::SafeAreaContent> _safeArea;
};

/// The awards as an island inside another window (the template "awards/window/island"), with side margins that depend
/// on the orientation.
class AwardsWindowContentInnerTablet final : public AwardsWindowContentBase {
 public:
  void Describe(base::Fields& fields) override;
  void ShowLogic() override;
  void OnOrientationChanged() override;

 private:
  void ConfigureSeparator() override;
  void SetOffsets();

  base::Ref<engine::Node> _innerContentRt;
  base::Ref<engine::Node> _innerContentBgRt;
  float _offsetXPortrait = 32;
  float _offsetXLandscape = 112;
};

}  // namespace tessaly::awards
