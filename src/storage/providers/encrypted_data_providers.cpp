/*
 * Keeps values as encrypted text in files or in the player settings. A value is turned into text
 * with the JSON provider and then encrypted, and loading runs the same steps backwards. The file
 * provider leaves keys to its base class, which calls back into `StoreFile` and `LoadFile`; a flag
 * fixed at construction turns its writes and deletions into no-ops. The settings provider encrypts
 * the key as well, so access by key encrypts it again to find the entry.
 */
#include "storage/providers/encrypted_data_providers.h"

#include "base/files.h"
#include "engine/device/device.h"
#include "engine/device/player_settings.h"
#include "engine/scene/log.h"
#include "storage/crypto/base64.h"

namespace tessaly::storage {
namespace {

void CheckProviders(const core::IJsonProvider* jsonProvider, const ICryptoProvider* cryptoProvider) {
  if (!jsonProvider) throw base::ArgumentError("jsonProvider");
  if (!cryptoProvider) throw base::ArgumentError("cryptoProvider");
}

// Compares the paths as text, without resolving symbolic links. With the folder /app/assets,
// /app/assets/a gives "a" and is inside, the folder itself gives "." and is inside, and /app/data
// gives "../data" and is not. The relative path is empty when the roots differ, as on two drives.
bool IsInside(const base::Path& path, const base::Path& folder) {
  const auto normal = [](const base::Path& any) { return std::filesystem::absolute(any).lexically_normal(); };
  const base::Path relative = normal(path).lexically_relative(normal(folder));
  return !relative.empty() && *relative.begin() != "..";
}

/// Lets the providers be checked before the base class checks the path.
const base::Path& AfterChecking(const core::IJsonProvider* json, const ICryptoProvider* crypto,
                                const base::Path& path) {
  // The base class is initialised before the members, so a check in the constructor's body would
  // come too late.
  CheckProviders(json, crypto);
  return path;
}

}  // namespace

EncryptedFileDataProvider::EncryptedFileDataProvider(std::shared_ptr<core::IJsonProvider> jsonProvider,
                                                     std::shared_ptr<ICryptoProvider> cryptoProvider,
                                                     const base::Path& prepath, std::string_view extension)
    : KeyFileDataProvider(AfterChecking(jsonProvider.get(), cryptoProvider.get(), prepath), extension),
      _jsonProvider(std::move(jsonProvider)),
      _cryptoProvider(std::move(cryptoProvider)),
      _isStreaming(IsInside(prepath, engine::Device::StreamingAssetsPath())) {}

void EncryptedFileDataProvider::Delete(std::string_view key) {
  if (!_isStreaming) KeyFileDataProvider::Delete(key);
}

void EncryptedFileDataProvider::DeleteAll() {
  if (!_isStreaming) KeyFileDataProvider::DeleteAll();
}

// A key that leads outside the directory raises `IoError` as well, so such a write is logged and
// dropped.
void EncryptedFileDataProvider::Store(std::string_view key, const core::DataSlot& value) {
  try {
    KeyFileDataProvider::Store(key, value);
  } catch (const base::IoError& error) {
    engine::Log::Exception(error);
  }
}

void EncryptedFileDataProvider::StoreFile(const base::Path& fullPath, const core::DataSlot& value) {
  // Checked here because `SetValueByFullPath` arrives without passing through `Store`.
  if (_isStreaming) return;
  // Converted outside `RunLogged`, which covers only the encryption and the file access.
  const std::string text = value.ToText(*_jsonProvider);
  engine::RunLogged([&] {
    // Ciphers refuse the empty text. Without a file it reads as the default, as it does in the other providers.
    if (text.empty()) {
      base::RemoveFile(fullPath);
    } else {
      WriteWhole(fullPath, _cryptoProvider->EncryptString(text));
    }
  });
}

void EncryptedFileDataProvider::LoadFile(const base::Path& fullPath, core::DataSlot& value) {
  if (const auto bytes = base::TryReadFile(fullPath)) {
    value.FromText(_cryptoProvider->DecryptString(*bytes), *_jsonProvider);
  }
}

EncryptedPrefsDataProvider::EncryptedPrefsDataProvider(std::shared_ptr<core::IJsonProvider> jsonProvider,
                                                       std::shared_ptr<ICryptoProvider> cryptoProvider)
    : _jsonProvider(std::move(jsonProvider)), _cryptoProvider(std::move(cryptoProvider)) {
  // Checks the members, since the parameters have been moved from by now.
  CheckProviders(_jsonProvider.get(), _cryptoProvider.get());
}

void EncryptedPrefsDataProvider::Delete(std::string_view key) {
  engine::PlayerSettings::Remove(Encrypt(key));
}

void EncryptedPrefsDataProvider::DeleteAll() {
  engine::PlayerSettings::Clear();
}

bool EncryptedPrefsDataProvider::HasKey(std::string_view key) const {
  return engine::PlayerSettings::Has(Encrypt(key));
}

void EncryptedPrefsDataProvider::ForceSave() {
  engine::PlayerSettings::Save();
}

void EncryptedPrefsDataProvider::Store(std::string_view key, const core::DataSlot& value) {
  engine::PlayerSettings::Set(Encrypt(key), Encrypt(value.ToText(*_jsonProvider)));
}

void EncryptedPrefsDataProvider::Load(std::string_view key, core::DataSlot& value) {
  const std::string stored = engine::PlayerSettings::Get(Encrypt(key));
  // Empty stored text is not decrypted and leaves the caller's default in place.
  if (!stored.empty()) value.FromText(_cryptoProvider->DecryptString(FromBase64(stored)), *_jsonProvider);
}

// Used for keys and texts alike. An entry is found again only while the cipher gives the same
// output for the same key each time.
std::string EncryptedPrefsDataProvider::Encrypt(std::string_view text) const {
  return ToBase64(_cryptoProvider->EncryptString(text));
}

}  // namespace tessaly::storage
