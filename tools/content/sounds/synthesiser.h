#pragma once

#include <string>

#include "base/value.h"

namespace tessaly::content {

/// The WAV file (mono, 16 bits) of a sound as assets/README.md describes it. Throws `base::ValueError`.
std::string Synthesise(const base::Value& description);

}  // namespace tessaly::content
