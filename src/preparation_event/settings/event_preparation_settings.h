#pragma once

#include <string>

#include "engine/scene/asset.h"

namespace tessaly::preparation_event {

/// A settings asset of the event's packages that can say whether it is usable. On false, `error` holds the codes of
/// what is wrong, joined by ",".
class EventPreparationSettings : public engine::DataAsset {
 public:
  virtual bool IsDataValid(std::string& error) const = 0;
};

}  // namespace tessaly::preparation_event
