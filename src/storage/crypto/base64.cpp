#include "storage/crypto/base64.h"

#include <openssl/evp.h>

#include "base/errors.h"
#include "base/strings.h"

namespace tessaly::storage {

std::string ToBase64(base::ByteView bytes) {
  // One more for the terminator that OpenSSL writes.
  base::Bytes text((bytes.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
  return std::string(base::AsText(text));
}

base::Bytes FromBase64(std::string_view text) {
  // OpenSSL takes "=" anywhere, and decodes it like a zero.
  const std::string_view digits = base::TrimEnd(text, "=");
  const int padding = static_cast<int>(text.size() - digits.size());
  const bool isPadded = text.size() % 4 == 0 && padding <= 2 && !base::Contains(digits, "=");
  base::Bytes bytes(text.size());
  const int size = EVP_DecodeBlock(bytes.data(), base::AsBytes(text).data(), static_cast<int>(text.size()));
  if (!isPadded || size < padding) throw base::FormatError("The text is not Base64");
  bytes.resize(size - padding);
  return bytes;
}

}  // namespace tessaly::storage
