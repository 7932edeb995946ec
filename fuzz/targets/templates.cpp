// The described assets of a bundle, and its sounds. The input is one entry, which is wrapped here because mutations
// of a whole bundle rarely get past its checksums. The first byte picks the kind.

#include <random>

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_format.h"
#include "engine/drawing/picture.h"
#include "engine/scene/type_registry.h"
#include "fuzz/support/content.h"
#include "fuzz/support/running.h"
#include "fuzz/support/showing.h"
#include "ui/register_components.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace tessaly::fuzz {
namespace {

using engine::AssetKind;

constexpr AssetKind kKinds[] = {AssetKind::Template, AssetKind::Data, AssetKind::Sprite, AssetKind::Sound};

/// The components of later layers are left out: they need a running match or feature around them.
struct WithWidgets : Services {
  WithWidgets() { ui::RegisterComponents(engine::TypeRegistry::Instance()); }
};

}  // namespace

Seeds MakeSeeds() {
  Seeds seeds = {WithChoice(2, base::AsBytes(R"({"texture":".page","rect":[1,1,6,6],"border":2,"density":2})"))};
  for (std::size_t choice = 0; choice < std::size(kKinds); ++choice) {
    for (base::Bytes& entry : ShippedAssets(kKinds[choice])) seeds.push_back(WithChoice(choice, entry));
  }
  return seeds;
}

/// Every other mutation puts an extreme in the place of one number, which leaves the rest of the JSON intact.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
  constexpr std::string_view kExtremes[] = {"0", "-1", "1e-30", "0.0001", "100000", "2147483647", "1e30", "-1e30"};
  std::minstd_rand random(seed);
  std::string text(base::AsText({data, size}));
  const std::size_t start = text.find_first_of("-0123456789", random() % (size + 1));
  if (random() % 2 == 0 || start == text.npos) return LLVMFuzzerMutate(data, size, room);
  text.replace(start, text.find_first_not_of("-0123456789.e", start) - start,
               kExtremes[random() % std::size(kExtremes)]);
  return text.copy(reinterpret_cast<char*>(data), room);
}

void Fuzz(base::ByteView input) {
  Running<WithWidgets>();
  static const base::Bytes page = engine::Picture::Filled(8, 8, {}).EncodePng();
  const AssetKind kind = kKinds[TakeChoice(input, std::size(kKinds))];
  const engine::BundleEntry entries[] = {{"asset", kind, base::AsText(input)},
                                         {".page", AssetKind::Texture, base::AsText(page)}};
  ShowBundle(*engine::Bundle::OpenBytes(engine::WriteBundle(entries, engine::Compression::None)));
}

}  // namespace tessaly::fuzz
