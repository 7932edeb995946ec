#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "ui/widgets/abstract_window_content.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
class Button;
}

namespace tessaly::ui {
class ZorToggle;
}

namespace tessaly::showcase {

class SampleMeHost;

/// A content of the Me window, which fades on tablets. It may have a button for the toast and a toggle for the host.
class SampleMeContent final : public ui::AbstractWindowContent, public ui::IShowAnimation, public ui::IHideAnimation {
 public:
  void Describe(base::Fields& fields) override;

  void OnInit(const std::any& data) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ShowLogic() override;
  void HideLogic() override { GetNode().SetActive(false); }
  void OnUnload() override {}
  void OnOrientationChanged() override {}
  void PlayShow(base::Action showLogic, base::Action onComplete) override;
  void PlayHide(base::Action hideLogic, base::Action onComplete) override;

 private:
  void Fade(float from, float to, base::Action onComplete);

  base::Ref<engine::Button> _toastButton;
  base::Ref<ui::ZorToggle> _challengesToggle;
  base::Ref<SampleMeHost> _host;
  engine::Tween _fade;
};

}  // namespace tessaly::showcase
