#pragma once

#include <string>

#include "base/bytes.h"
#include "engine/scene/asset.h"

namespace tessaly::storage {

/// The settings of the crypto providers.
class CryptoSettings final : public engine::DataAsset {
 public:
  static constexpr const char* kAssetName = "storage/crypto_settings";

  /// The salt of the built-in settings, for providers that are given none.
  static base::Bytes DefaultSalt();

  void Describe(base::Fields& fields) override;

 private:
  /// In hexadecimal.
  std::string _defaultSalt;
};

}  // namespace tessaly::storage
