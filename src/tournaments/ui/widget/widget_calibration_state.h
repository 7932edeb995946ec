#pragma once

#include "engine/scene/component.h"
#include "tournaments/ui/widget/i_tournaments_widget_state.h"

namespace tessaly::engine {
class Label;
class LinearLayoutGroup;
}  // namespace tessaly::engine

namespace tessaly::tournaments {

/// The widget while the player calibrates: how many games are left, or, while the level's result waits for the
/// server, the notice without connection and its mark. Its height follows the text, so a long language wraps rather
/// than runs out of the card.
///
///     - WidgetCalibrationState: {calibrationText: text, noInternetContainer: waiting, layoutGroup: ".",
///                                descriptionElement: text, noInternetElement: waiting}
class WidgetCalibrationState final : public engine::Component, public ITournamentsWidgetState {
 public:
  void Describe(base::Fields& fields) override;

  float PreferredHeight() const override { return Height(/*preferred=*/true); }
  float MinHeight() const override { return Height(/*preferred=*/false); }
  void Init(TournamentsServicesPtr services) override { _services = std::move(services); }
  void SetWaitingForUpdate(bool waiting) override;
  void UpdateState(const TournamentEvent& tournament) override;
  void SetStateEnabled(bool enabled) override;

  const std::string& Text() const;

 private:
  void ShowText(const TournamentEvent& tournament);
  float Height(bool preferred) const;

  base::Ref<engine::Label> _calibrationText;
  base::Ref<engine::Node> _noInternetContainer;
  base::Ref<engine::LinearLayoutGroup> _layoutGroup;
  base::Ref<engine::Node> _noInternetElement;
  base::Ref<engine::Node> _descriptionElement;
  TournamentsServicesPtr _services;
};

}  // namespace tessaly::tournaments
