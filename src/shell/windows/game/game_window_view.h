#pragma once

#include <optional>

#include "game_screen/controls/shuffle_button_mode.h"
#include "ui/windows/abstract_window_view.h"

namespace tessaly::engine {
class Image;
class Label;
}  // namespace tessaly::engine

namespace tessaly::ui {
class ZorButton;
}

namespace tessaly::game_screen {
class ExtraPointsAnimation;
class GameFieldLayout;
class GameWindowComponentsProvider;
class HintButton;
class NavigationButtonBadge;
class ShuffleButton;
}  // namespace tessaly::game_screen

namespace tessaly::shell {

class BannerHeightHelper;

/// The game field with its buttons, and the cover that hides it while it is laid out, around advertisements and at the
/// end of the match.
class GameWindowView final : public ui::AbstractWindowView, public ui::IShowAnimation {
 public:
  struct Actions {
    base::Action onBack, onSettings, onSubmit, onHint, onShuffle, onDefinition;
  };

  void Describe(base::Fields& fields) override;
  void Init() override;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;
  void PlayShow(base::Action showLogic, base::Action onComplete) override;

  using AbstractWindowView::Subscribe;
  void Subscribe(const Actions& actions);

  game_screen::GameWindowComponentsProvider& ComponentsProvider() const { return *_componentsProvider; }
  game_screen::GameFieldLayout& FieldLayout() const { return *_fieldLayout; }

  void SetLevelTitle(const std::string& title);
  void UpdateSumbitButton(bool isEnabled, bool greyOut, bool glow);
  void UpdateSecondaryButtonsInteractivity(bool isHintEnabled, bool isShuffleEnabled);
  void UpdateShuffleButton(game_screen::ShuffleButtonMode mode);
  void BlockUi(bool isBlocked);
  /// While tiles fly between the board and the deck. A tap on Submit meanwhile, which looks as lit as ever, is
  /// carried out once they have landed.
  void BlockButtons(bool isBlocked);
  void SetZendeskUnreadMessageCount(int count);
  /// Tells the advertisements where the banner goes, and makes room for it.
  void UpdateBannerHeight();

  /// The cover stays on afterwards.
  void OnShowWinAnimation(base::Action onDone);
  void ShowWhiteForGameIntestitial(base::Action doneCallback);
  void HidewWhiteForGameIntestitial(base::Action doneCallback);

 private:
  void OnUnsubscribe() override;
  engine::Routine LayOutAndUncover(base::Action onComplete);
  void OnButtonsBlockerReleased(engine::Vec2 screenPoint);
  void SubmitIfFree();

  base::Ref<ui::ZorButton> _back;
  base::Ref<ui::ZorButton> _settings;
  base::Ref<engine::Label> _title;
  base::Ref<game_screen::HintButton> _hintButton;
  base::Ref<game_screen::ShuffleButton> _shuffleButton;
  base::Ref<ui::ZorButton> _definitionButton;
  base::Ref<engine::Image> _cover;
  base::Ref<BannerHeightHelper> _bannerHeight;
  base::Ref<game_screen::GameWindowComponentsProvider> _componentsProvider;
  base::Ref<game_screen::GameFieldLayout> _fieldLayout;
  base::Ref<game_screen::NavigationButtonBadge> _zendeskBadge;
  base::Ref<game_screen::ExtraPointsAnimation> _extraPointsAnimation;

  /// While the window listens.
  base::Action _onSubmit;
  bool _areButtonsBlocked = false;
  /// Where a tap on the buttons' blocker ended, to be tried on Submit once the buttons are free.
  std::optional<engine::Vec2> _pendingSubmitPoint;
};

}  // namespace tessaly::shell
