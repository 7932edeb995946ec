/*
 * Folds any number of requests into one flag, which reading clears.
 */
#include "engine/scene/redraw.h"

#include <utility>

namespace tessaly::engine {
namespace {

// True from the start, so the first frame is drawn unasked.
bool isRedrawRequested = true;

}  // namespace

void RequestRedraw() {
  isRedrawRequested = true;
}

bool TakeRedrawRequest() {
  return std::exchange(isRedrawRequested, false);
}

}  // namespace tessaly::engine
