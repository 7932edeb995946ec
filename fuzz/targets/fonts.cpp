// A font file, from opening it to its glyphs in the atlas.

#include "engine/text/font.h"
#include "fuzz/support/content.h"
#include "fuzz/support/running.h"
#include "fuzz/support/showing.h"

namespace tessaly::fuzz {

Seeds MakeSeeds() {
  return ShippedAssets(engine::AssetKind::Text, ".fonts/", 1 << 20);
}

void Fuzz(base::ByteView input) {
  Running<Services>();
  const auto font = engine::Font::FromBytes({input.begin(), input.end()});
  if (!font) return;
  ExhibitText("AVery Töne fi 12,5% <size=300%>Qg@</size> ﺑﺴﻢ", font);
  DrawAndClear();
  engine::Destroy(font);
}

}  // namespace tessaly::fuzz
