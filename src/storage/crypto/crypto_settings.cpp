/*
 * Binds the hexadecimal salt to a required field of the settings asset and decodes it on each
 * call, raising `FormatError` when the text is not hexadecimal.
 */
#include "storage/crypto/crypto_settings.h"

#include "base/fields.h"
#include "base/strings.h"
#include "engine/assets/resources.h"

namespace tessaly::storage {

base::Bytes CryptoSettings::DefaultSalt() {
  const auto salt = base::FromHex(engine::Resources::Require<CryptoSettings>(kAssetName)._defaultSalt);
  if (!salt) throw base::FormatError("\"defaultSalt\" must be hexadecimal");
  return *salt;
}

void CryptoSettings::Describe(base::Fields& fields) {
  fields.Required("defaultSalt", _defaultSalt);
}

}  // namespace tessaly::storage
