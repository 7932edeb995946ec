/*
 * Joins a pack's kind name and number with a slash.
 */
#include "liveops/model/pack_id.h"

#include "base/format.h"

namespace tessaly::liveops {

std::string PackId::ToString() const {
  return base::Format("{0}/{1}", base::EnumName(Type), Id);
}

}  // namespace tessaly::liveops
