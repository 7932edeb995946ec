// A bundle file, and every asset in it.

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_format.h"
#include "fuzz/support/content.h"
#include "fuzz/support/running.h"
#include "fuzz/support/showing.h"

namespace tessaly::fuzz {

Seeds MakeSeeds() {
  Seeds seeds = ServedBundles();
  const engine::BundleEntry entries[] = {{"a", engine::AssetKind::Template, R"({"name":"a"})"},
                                         {"b", engine::AssetKind::Text, "text"}};
  // Written without compression, so a changed byte can reach an entry directly instead of first
  // breaking the packed data.
  seeds.push_back(engine::WriteBundle(entries, engine::Compression::None));
  return seeds;
}

void Fuzz(base::ByteView input) {
  Running<Services>();
  // A refused input gives null and ends here. The services are started first, because showing a
  // bundle needs a running engine.
  if (const auto bundle = engine::Bundle::OpenBytes({input.begin(), input.end()})) ShowBundle(*bundle);
}

}  // namespace tessaly::fuzz
