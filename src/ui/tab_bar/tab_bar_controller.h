#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "ui/tab_bar/tab_bar_button_type.h"

namespace tessaly::ui {

class TabBarButton;

/// The row of tabs along the bottom of a window. It marks the tab that is pressed and reports it; what a tab opens is
/// up to the host. A host calls `SetButtons` and `Show` each time it is shown, and `Subscribe` after them.
class TabBarController : public engine::Component {
 public:
  using Buttons = std::vector<base::Ref<TabBarButton>>;

  void Describe(base::Fields& fields) override;

  /// A list as long as the present one keeps the present buttons, whatever its types, and only moves the mark.
  virtual void SetButtons(const std::vector<TabBarButtonType>& buttons, TabBarButtonType activeButton);
  /// Either callback may be empty. The active tab reports its clicks too, but without the sound.
  virtual void Subscribe(std::function<void(TabBarButtonType)> onClick, std::function<void()> onPlaySound);
  virtual void Unsubscribe();
  virtual void Show();
  virtual void Hide();
  virtual void OnButtonClick(TabBarButtonType type);

  float GetPreferredHeight() const;

 protected:
  void OnRectSizeChanged() override { UpdateLayout(); }

 private:
  void CreateButtons(const std::vector<TabBarButtonType>& types);
  void UpdateLayout();
  void LayOutByPreferredWidths(float barWidth);
  void Place(const std::vector<float>& widths, float margin, float gap);
  void EqualizeFontSizes();

  base::Ref<engine::Node> _contentParent;
  base::Ref<engine::Node> _buttonsParent;
  Buttons _buttonTemplatesPhone;
  Buttons _buttonTemplatesTablet;
  float _heightPhones = 56;
  float _heightTablets = 50;
  /// How many gaps wide each outer margin is on a tablet.
  float _tabletOffsetsMultiplier = 1.06f;

  Buttons _buttons;
  base::Ref<TabBarButton> _actualButton;
  std::function<void(TabBarButtonType)> _onClick;
  std::function<void()> _onPlaySound;
  bool _isSubscribed = false;
};

}  // namespace tessaly::ui
