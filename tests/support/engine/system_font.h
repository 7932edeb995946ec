#pragma once

#include "base/files.h"
#include "engine/text/font.h"

namespace tessaly::test {

/// Makes the installed Inter the default font, for tests that run without built content.
inline void UseSystemFont() {
  const std::string file = base::ReadTextFile("/usr/share/fonts/opentype/inter/Inter-Regular.otf");
  engine::Font::SetDefault(engine::Font::FromBytes(base::ToBytes(file)));
}

}  // namespace tessaly::test
