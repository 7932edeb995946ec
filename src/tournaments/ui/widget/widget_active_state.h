#pragma once

#include <string>

#include "engine/scene/component.h"
#include "tournaments/ui/tournaments_texts.h"
#include "tournaments/ui/widget/i_tournaments_widget_state.h"

namespace tessaly::engine {
class Label;
class LayoutElement;
}  // namespace tessaly::engine

namespace tessaly::tournaments {

class TournamentEvent;
class WidgetPositionIndicator;

/// The places of a calibrated player on the result screen: with one board, the place with its change and the local
/// total score; with two, the place on each board with its change. While the result waits for the server, a mark
/// stands in for each place.
class WidgetActiveState final : public engine::Component, public ITournamentsWidgetState {
 public:
  void Describe(base::Fields& fields) override;

  /// As its layout element has them.
  float PreferredHeight() const override;
  float MinHeight() const override;
  void Init(TournamentsServicesPtr services) override { _services = std::move(services); }
  void SetWaitingForUpdate(bool waiting) override;
  void UpdateState(const TournamentEvent& tournament) override;
  void SetStateEnabled(bool enabled) override;
  /// The first board's place as written; empty while waiting.
  std::string PlaceText() const;

 private:
  /// One board's line.
  struct Row {
    base::Ref<engine::Node> container;
    base::Ref<engine::Label> name;
    base::Ref<engine::Node> noInternetContainer;
    base::Ref<engine::Label> position;
    base::Ref<WidgetPositionIndicator> positionIndicator;

    void SetWaitingForUpdate(bool waiting) const;
    void Show(const TournamentsTexts& texts, const presentation::OutsideText& title, int rank, int delta,
              bool waiting) const;
  };

  base::Ref<engine::LayoutElement> _layoutElement;
  Row _row1;
  Row _row2;
  base::Ref<engine::Node> _rowScoreContainer;
  base::Ref<engine::Label> _rowScoreText;
  bool _isWaiting = false;
  TournamentsServicesPtr _services;
};

}  // namespace tessaly::tournaments
