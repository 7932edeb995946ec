#pragma once

#include "content/builder.h"

namespace tessaly::content {

ExtraSteps GameSteps();

}  // namespace tessaly::content
