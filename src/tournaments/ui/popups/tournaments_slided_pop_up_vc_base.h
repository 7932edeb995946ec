#pragma once

#include <concepts>

#include "base/fields.h"
#include "engine/canvas/canvas.h"
#include "ui/slides/slided_pop_up_vc.h"

namespace tessaly::tournaments {

/// The tournaments' paged pop-ups: a paged pop-up whose canvas takes the sorting order that its settings ask for, so
/// that it can stand over a host's own windows.
///
///     - MyPopUp: {replaces: SlidedPopUpVc, windowCanvas: "."}   # beside a Canvas
template <class TSettings>
requires requires(const TSettings& settings) {
  { settings.OverrideSorting } -> std::convertible_to<bool>;
  { settings.SortingOrder } -> std::convertible_to<int>;
}
class TournamentsSlidedPopUpVcBase : public ui::SlidedPopUpVc<TSettings> {
 public:
  void Describe(base::Fields& fields) override {
    ui::SlidedPopUpVc<TSettings>::Describe(fields);
    fields.Optional("windowCanvas", _windowCanvas);
  }

 protected:
  void ShowLogic(base::Action onComplete) override {
    ui::SlidedPopUpVc<TSettings>::ShowLogic(std::move(onComplete));
    const auto& settings = this->Settings();
    if (!_windowCanvas || !settings) return;
    _windowCanvas->SetOverrideSorting(settings->OverrideSorting);
    if (settings->OverrideSorting) _windowCanvas->SetSortingOrder(settings->SortingOrder);
  }

 private:
  base::Ref<engine::Canvas> _windowCanvas;
};

}  // namespace tessaly::tournaments
