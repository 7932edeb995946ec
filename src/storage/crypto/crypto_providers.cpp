/*
 * Encrypts and decrypts bytes or text with a key and IV that the constructor derives once from a
 * password and a salt. Text goes through the byte methods, which reject empty input and pass the
 * stored key and IV to Encrypt or Decrypt; AesCryptoProvider implements both with RunAes. The
 * output carries neither password nor salt, so the reading side has to be constructed with the
 * same pair.
 */
#include "storage/crypto/crypto_providers.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

#include "base/errors.h"
#include "base/unicode.h"
#include "storage/crypto/base64.h"
#include "storage/crypto/crypto_settings.h"

namespace tessaly::storage {
namespace {

// Part of the data format, like the sizes below: with another count, the same password gives
// another key, and existing data no longer decrypts.
constexpr int kIterations = 1000;
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlockSize = 16;

// The values are the ones that EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

base::Bytes RunAes(Direction direction, base::ByteView input, base::ByteView key, base::ByteView iv) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes when encrypting, so 20 bytes become 32 and 32 become 48. One spare
  // block covers the longest case, and the resize at the end trims the rest.
  base::Bytes output(input.size() + kBlockSize);
  int size = 0;
  int finalSize = 0;
  // The chain stops at the first failure, so no step runs on a missing or uninitialised context.
  const bool isDone =
      cipher &&
      EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), static_cast<int>(direction)) &&
      EVP_CipherUpdate(cipher.get(), output.data(), &size, input.data(), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(cipher.get(), output.data() + size, &finalSize);
  if (!isDone) throw base::FormatError("The cipher failed: the data is damaged, or has another password or salt");
  output.resize(size + finalSize);
  return output;
}

}  // namespace

CryptoProviderBase::CryptoProviderBase(std::string_view password)
    : CryptoProviderBase(password, CryptoSettings::DefaultSalt()) {}

CryptoProviderBase::CryptoProviderBase(std::string_view password, base::ByteView salt) {
  if (password.empty()) throw base::ArgumentError("null or empty password");
  if (salt.empty()) throw base::ArgumentError("null or empty salt");
  // One derivation fills 48 bytes: the first 32 are the key and the last 16 the IV.
  std::array<std::uint8_t, kKeySize + kBlockSize> derived;
  if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                              static_cast<int>(salt.size()), kIterations, derived.size(), derived.data())) {
    throw base::Error("The key cannot be derived");
  }
  _keyBytes.assign(derived.begin(), derived.begin() + kKeySize);
  _iv.assign(derived.begin() + kKeySize, derived.end());
}

base::Bytes CryptoProviderBase::GetSalt(std::uint8_t length) {
  base::Bytes salt(length);
  for (std::uint8_t& byte : salt) {
    // Redraws until the byte is not zero, so the salt contains no zeros. New bytes start at zero,
    // which makes each one get at least one draw.
    while (byte == 0) {
      if (RAND_bytes(&byte, 1) != 1) throw base::Error("There is no source of random numbers");
    }
  }
  return salt;
}

base::Bytes CryptoProviderBase::EncryptString(std::string_view text) const {
  return EncryptBytes(base::AsBytes(text));
}

base::Bytes CryptoProviderBase::EncryptBytes(base::ByteView clearBytes) const {
  if (clearBytes.empty()) throw base::ArgumentError("There is nothing to encrypt");
  return Encrypt(clearBytes, _keyBytes, _iv);
}

std::string CryptoProviderBase::DecryptString(base::ByteView cipherBytes) const {
  return base::SanitizeUtf8(base::AsText(DecryptBytes(cipherBytes)));
}

base::Bytes CryptoProviderBase::DecryptBytes(base::ByteView cipherBytes) const {
  if (cipherBytes.empty()) throw base::ArgumentError("There is nothing to decrypt");
  return Decrypt(cipherBytes, _keyBytes, _iv);
}

std::string CryptoProviderBase::GetEncryptedString(std::string_view clearString) const {
  return ToBase64(EncryptString(clearString));
}

std::string CryptoProviderBase::GetDecryptedString(std::string_view cipherString) const {
  // Text that is not Base64 raises FormatError here, before any decryption.
  return DecryptString(FromBase64(cipherString));
}

base::Bytes AesCryptoProvider::Decrypt(base::ByteView cipherData, base::ByteView key, base::ByteView iv) const {
  return RunAes(Direction::Decrypt, cipherData, key, iv);
}

base::Bytes AesCryptoProvider::Encrypt(base::ByteView clearData, base::ByteView key, base::ByteView iv) const {
  return RunAes(Direction::Encrypt, clearData, key, iv);
}

}  // namespace tessaly::storage
