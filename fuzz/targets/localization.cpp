// Files of texts, as a container and as JSON.

#include "fuzz/support/content.h"
#include "fuzz/support/running.h"
#include "presentation/localization/files/localization_data.h"

namespace tessaly::fuzz {

using namespace presentation;

Seeds MakeSeeds() {
  Seeds seeds = ShippedAssets(engine::AssetKind::Text, "presentation/texts/");
  for (base::Bytes& file : ServedAssets(engine::AssetKind::Text)) seeds.push_back(std::move(file));
  return seeds;
}

void Fuzz(base::ByteView input) {
  Running<Services>().RunFrames();
  std::shared_ptr<LocalizationData> data;
  std::string error;
  // The bytes are tried first, and the same input as text only if that fails; data then comes from
  // the reader that succeeded.
  if (LocalizationTextFileUtils::TryParse(input, false, false, data, error) ||
      LocalizationTextFileUtils::TryParse(base::AsText(input), false, false, data, error)) {
    // Catches repeated keys: three texts of which two share a key give a list of 3 but a
    // dictionary of 2.
    Check(data->LocalizationDictionary.size() == data->LocalizationList.value().size(), "every text has its key");
  }
}

}  // namespace tessaly::fuzz
