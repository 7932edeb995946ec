#pragma once

#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::awards {

class AwardsManager;
class AwardsWindowContent;

struct AwardsScreenData {
  /// Without a transition, the window slides down.
  explicit AwardsScreenData(bool isBackButtonType = false, ui::TransitionPtr closeTransition = nullptr);

  /// The header has a back button in place of the done button.
  bool IsBackButtonType;
  ui::TransitionPtr CloseTransition;
};

class AwardsHeaderPanel final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void Setup(bool useBackButton);

 private:
  base::Ref<engine::Node> _backButton;
  base::Ref<engine::Node> _doneButton;
};

/// The window with the player's collection (the catalog "awards/window/catalog").
class AwardsScreenVc final : public ui::AbstractWindowViewController,
                             public ui::IOpen<std::optional<AwardsScreenData>> {
 public:
  void Describe(base::Fields& fields) override;
  std::string ScreenId() const override { return "awards_screen"; }
  void Open(std::optional<AwardsScreenData> data) override { _data = data.value_or(AwardsScreenData()); }

 private:
  void OnInit() override;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;
  void OnUnload() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ShowLogic(base::Action onComplete) override;
  void HideLogic(base::Action onComplete) override;
  void OnDone();

  base::Ref<AwardsHeaderPanel> _headerPanel;
  base::Ref<AwardsWindowContent> _awardsWindowContent;
  base::Ref<AwardsManager> _awardManager;
  AwardsScreenData _data;
};

}  // namespace tessaly::awards
