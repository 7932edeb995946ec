#pragma once

#include <string>
#include <vector>

#include "tournaments/records/leaderboard_type.h"
#include "tournaments/tournaments_services.h"
#include "ui/widgets/abstract_widget_controller.h"

namespace tessaly::engine {
class Button;
class Image;
class Label;
class LayoutElement;
class Node;
}  // namespace tessaly::engine

namespace tessaly::tournaments {

class TournamentEvent;
class TournamentsController;
class ITournamentsWidgetState;
class WidgetActiveState;
class WidgetAnimationState;
class WidgetCalibrationState;

/// The change of a place since the leaderboard was last seen: the number of places, an arrow, and the theme's colour
/// for a rise or a fall. Hidden for no change and while the result waits for the server.
class WidgetPositionIndicator final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  /// Positive: the player climbed.
  void SetDelta(int delta);
  void SetWaitingForUpdate(bool waiting);

 private:
  base::Ref<engine::Image> _container;
  base::Ref<engine::Label> _delta;
  base::Ref<engine::Node> _up;
  base::Ref<engine::Node> _down;
  bool _isWaitingForResults = false;
};

/// What a host may do once the widget's data has loaded: scroll to it for its animation or its no-connection notice,
/// or not scroll.
enum class TournamentsWidgetScrollState { Animation = 0, NoInternet = 1, NoScroll = 2 };

/// The tournaments on the result screen while a tournament runs: the calibration games still to play, or the
/// player's place with its change; "see all" opens the leaderboards. It follows every update of the tournament, by
/// which the level just won reaches it once the server has answered. Its height is that of the state it shows and of
/// the parts always around it, so a long text in any language stays inside the card.
class TournamentsWidgetController final : public ui::AbstractWidgetController {
 public:
  /// The small board's animation began (true) or ended.
  base::Event<bool> OnAnimatingStateChanged;
  /// The small board's animation ended (true), or its widget gave up for want of a connection.
  base::Event<bool> OnEndStateChanged;
  /// The widget's first data arrived, or the device is offline.
  base::Event<TournamentsWidgetScrollState> OnTournamentDataLoaded;
  /// The shown state or its content changed, and with it perhaps the widget's height.
  base::Event<> OnWidgetStateChanged;

  void Describe(base::Fields& fields) override;

  base::Ref<engine::CanvasGroup> Group() const override { return _rootBannerCanvasGroup; }
  base::Ref<engine::Node> ContentParent() const override { return _rootBannerRectTransform; }
  /// `data` holds the host's `TournamentsServicesPtr`; without them the widget stays hidden.
  void Initialize(const std::any& data) override;
  void Init() override;
  int GetWidgetStateOnShow() const override;
  void Subscribe() override;
  void Unsubscribe() override;
  void Show() override;
  void Hide() override;

  /// The place shown, as the widget wrote it; empty in calibration and while waiting.
  std::string PlaceText() const;

  /// For a host that wants the small moving board (`isNewWidget`) and its change of place (`playAnimation`) on the
  /// board of `type`; without this call the widget shows the places.
  void SetWidgetConfiguration(bool isNewWidget, bool playAnimation, LeaderboardType type);
  /// Plays the small board's change of place, once.
  void TryPlayAnimation();
  bool IsManagerEnabled() const;
  bool IsLoadedDataTournament() const { return _isDataLoaded; }
  TournamentsWidgetScrollState WidgetScrollState() const { return _widgetScrollState; }

 private:
  void OnDestroy() override;
  void OnAnimating(bool animating);
  void UpdateStats();
  /// The state's heights and those of the parts around it, for the widget's layout element and its root.
  void UpdateHeight(const ITournamentsWidgetState& state);
  void OnSeeAll();
  void StopFollowing();
  /// Once: whether the host should scroll to the widget, when the tournament's data is in or the device is offline.
  void OnDataLoaded();
  TournamentsController* Root() const { return _services ? _services->Root() : nullptr; }

  base::Ref<engine::CanvasGroup> _rootBannerCanvasGroup;
  base::Ref<engine::Node> _rootBannerRectTransform;
  base::Ref<engine::Button> _seeAllButton;
  base::Ref<engine::Label> _titleText;
  base::Ref<engine::Label> _retryText;
  base::Ref<engine::LayoutElement> _layoutElement;
  /// Around the state, whichever it is: the title's row.
  std::vector<base::Ref<engine::Node>> _baseLayoutElements;
  base::Ref<WidgetCalibrationState> _calibrationStateContainer;
  base::Ref<WidgetActiveState> _activeStateContainer;
  base::Ref<WidgetAnimationState> _animStateContainer;
  bool _isNewWidget = false;
  bool _isPlayAnimation = false;
  TournamentsServicesPtr _services;
  bool _isFollowing = false;
  bool _isDataLoaded = false;
  TournamentsWidgetScrollState _widgetScrollState = TournamentsWidgetScrollState::NoScroll;
};

}  // namespace tessaly::tournaments
