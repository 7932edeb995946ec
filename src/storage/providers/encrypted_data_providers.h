#pragma once

#include <memory>

#include "storage/crypto/crypto_providers.h"
#include "storage/providers/path_data_provider.h"

// Both providers turn a value into text as `PlayerPrefsDataProvider` does, and encrypt that text. What does not decrypt
// or convert raises.

namespace tessaly::storage {

/// One file of bare cipher text a key. It does not create its directory, and only logs a write that fails. Inside the
/// streaming assets, which ship with the application, it only reads.
class EncryptedFileDataProvider final : public KeyFileDataProvider {
 public:
  EncryptedFileDataProvider(std::shared_ptr<core::IJsonProvider> jsonProvider,
                            std::shared_ptr<ICryptoProvider> cryptoProvider, const std::filesystem::path& prepath,
                            std::string_view extension = {});

  void Delete(std::string_view key) override;
  void DeleteAll() override;

 private:
  void Store(std::string_view key, const core::DataSlot& value) override;
  void StoreFile(const std::filesystem::path& fullPath, const core::DataSlot& value) override;
  void LoadFile(const std::filesystem::path& fullPath, core::DataSlot& value) override;

  std::shared_ptr<core::IJsonProvider> _jsonProvider;
  std::shared_ptr<ICryptoProvider> _cryptoProvider;
  bool _isStreaming;
};

/// Entries of the player settings whose key and text are both encrypted, in Base64.
class EncryptedPrefsDataProvider final : public base::Object, public core::IDataProvider {
 public:
  EncryptedPrefsDataProvider(std::shared_ptr<core::IJsonProvider> jsonProvider,
                             std::shared_ptr<ICryptoProvider> cryptoProvider);

  void Delete(std::string_view key) override;
  /// Clears every player setting, also those of other code.
  void DeleteAll() override;
  bool HasKey(std::string_view key) const override;
  void ForceSave() override;

 private:
  void Store(std::string_view key, const core::DataSlot& value) override;
  void Load(std::string_view key, core::DataSlot& value) override;
  std::string Encrypt(std::string_view text) const;

  std::shared_ptr<core::IJsonProvider> _jsonProvider;
  std::shared_ptr<ICryptoProvider> _cryptoProvider;
};

}  // namespace tessaly::storage
