#pragma once

#include <string>

#include "base/bytes.h"

namespace tessaly::storage {

class ICryptoProvider {
 public:
  virtual ~ICryptoProvider() = default;

  virtual base::Bytes EncryptString(std::string_view text) const = 0;
  virtual base::Bytes EncryptBytes(base::ByteView clearBytes) const = 0;
  virtual std::string DecryptString(base::ByteView cipherBytes) const = 0;
  virtual base::Bytes DecryptBytes(base::ByteView cipherBytes) const = 0;
  /// From text to printable text, and back.
  virtual std::string GetEncryptedString(std::string_view clearString) const = 0;
  virtual std::string GetDecryptedString(std::string_view cipherString) const = 0;
};

/// Derives a key and a vector from a password. Both are fixed, and the cipher text is bare, so equal input gives equal
/// output: `EncryptedPrefsDataProvider` finds its entries that way. Empty input raises `ArgumentError`, and what does
/// not decrypt `FormatError`. Any thread may call.
class CryptoProviderBase : public ICryptoProvider {
 public:
  /// With the salt of `CryptoSettings`.
  explicit CryptoProviderBase(std::string_view password);
  CryptoProviderBase(std::string_view password, base::ByteView salt);

  /// Strong random bytes, none of them 0.
  static base::Bytes GetSalt(std::uint8_t length);

  base::Bytes EncryptString(std::string_view text) const override;
  base::Bytes EncryptBytes(base::ByteView clearBytes) const override;
  std::string DecryptString(base::ByteView cipherBytes) const override;
  base::Bytes DecryptBytes(base::ByteView cipherBytes) const override;
  std::string GetEncryptedString(std::string_view clearString) const override;
  std::string GetDecryptedString(std::string_view cipherString) const override;

 protected:
  virtual base::Bytes Decrypt(base::ByteView cipherData, base::ByteView key, base::ByteView iv) const = 0;
  virtual base::Bytes Encrypt(base::ByteView clearData, base::ByteView key, base::ByteView iv) const = 0;

 private:
  base::Bytes _keyBytes;
  base::Bytes _iv;
};

/// AES-256 in cipher block chaining mode, with PKCS#7 padding.
class AesCryptoProvider final : public CryptoProviderBase {
 public:
  using CryptoProviderBase::CryptoProviderBase;

 private:
  base::Bytes Decrypt(base::ByteView cipherData, base::ByteView key, base::ByteView iv) const override;
  base::Bytes Encrypt(base::ByteView clearData, base::ByteView key, base::ByteView iv) const override;
};

/// Rijndael with blocks of 128 bits is AES.
using RijndaelCryptoProvider = AesCryptoProvider;

/// Passes everything through unchanged.
class MockCryptoProvider final : public ICryptoProvider {
 public:
  base::Bytes EncryptString(std::string_view text) const override { return base::ToBytes(text); }
  base::Bytes EncryptBytes(base::ByteView bytes) const override { return {bytes.begin(), bytes.end()}; }
  std::string DecryptString(base::ByteView bytes) const override { return std::string(base::AsText(bytes)); }
  base::Bytes DecryptBytes(base::ByteView bytes) const override { return {bytes.begin(), bytes.end()}; }
  std::string GetEncryptedString(std::string_view text) const override { return std::string(text); }
  std::string GetDecryptedString(std::string_view text) const override { return std::string(text); }
};

}  // namespace tessaly::storage
