#pragma once

#include <string>

#include "engine/scene/asset.h"

namespace tessaly::preparation_event {

/// The host's sound setting for the event: an own click sound in place of the event's.
class EventPreparationSoundsSettings final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  bool IsOverrideClickSoundId() const { return _isOverrideClickSoundId; }
  const std::string& OverrideClickSoundId() const { return _overrideClickSoundId; }
  void SetOverride(bool isOverride, std::string id) {
    _isOverrideClickSoundId = isOverride;
    _overrideClickSoundId = std::move(id);
  }

  bool IsDataValid(std::string& error) const;

 private:
  bool _isOverrideClickSoundId = false;
  std::string _overrideClickSoundId;
};

}  // namespace tessaly::preparation_event
