#pragma once

#include <string>

#include "base/ref.h"
#include "engine/scene/entity.h"
#include "ui/windows/abstract_window_view.h"

namespace tessaly::preparation_event {

struct EventBalance;

/// The event screen's view. Here only what the package check needs of it; its panels and scene come with the event's
/// screens.
class EventPreparationScreenView final : public ui::AbstractWindowView {
 public:
  void Describe(base::Fields& fields) override;

  /// In VIP mode the VIP container must be set.
  bool IsDataValid(const EventBalance& balance, std::string& error) const;

 protected:
  void OnUnsubscribe() override {}

 private:
  base::Ref<engine::Entity> _vipUiContainer;
};

}  // namespace tessaly::preparation_event
