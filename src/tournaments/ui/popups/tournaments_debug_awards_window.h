#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "tournaments/tournaments_host_contract.h"
#include "tournaments/tournaments_services.h"

namespace tessaly::engine {
class Button;
class TextInput;
}  // namespace tessaly::engine

namespace tessaly::tournaments {

/// The award ids typed into the debug window: pieces between single spaces, each an unsigned 32-bit number, 0 for a
/// piece that is none (so two spaces give a 0 between them).
std::vector<std::uint32_t> ParseDebugAwardIds(std::string_view text);

/// A window for testers that claims the tournament awards whose ids are typed into it, once their pictures are in. No
/// template of the game holds it.
class TournamentsDebugAwardsWindow final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  /// The host's services; without them, the module's of `SetServices`.
  void SetData(TournamentsInitializationData data) { _data = std::move(data); }
  void SetServices(TournamentsServicesPtr services) { _services = std::move(services); }
  void SetAward();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ClaimWhenPicturesAreIn(std::vector<std::uint32_t> ids);
  std::shared_ptr<awards::AwardsManager> Awards() const;

  base::Ref<engine::Button> _awardButton;
  base::Ref<engine::TextInput> _awardIdField;
  std::optional<TournamentsInitializationData> _data;
  TournamentsServicesPtr _services;
};

}  // namespace tessaly::tournaments
