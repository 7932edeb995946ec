/*
 * Sorts out headers that must not be sent. `ValidateHeadersWithAnalytics` passes each pair to
 * `HeaderValidator`, which looks at the value only once the name is valid. Both checks rest on two
 * symbol tests, and the one for names builds on the one for values, so a symbol refused in values
 * is refused in names too.
 */
#include "net/http/header_validator.h"

#include <algorithm>

#include "base/format.h"
#include "base/strings.h"
#include "engine/scene/log.h"

namespace tessaly::net {
namespace {

// `~` delimits the raw string and is not itself refused. Bytes from 0x80 up fail either way: as
// negative numbers where `char` is signed, as too large where it is not.
bool IsSupportedValueSymbol(char symbol) {
  constexpr std::string_view kRefused = R"~("()\)~";
  return symbol >= ' ' && symbol <= '~' && kRefused.find(symbol) == kRefused.npos;
}

bool IsSupportedKeySymbol(char symbol) {
  constexpr std::string_view kSeparators = " ,/:;<=>?@[]{}";
  return IsSupportedValueSymbol(symbol) && kSeparators.find(symbol) == kSeparators.npos;
}

}  // namespace

HeaderErrorType HeaderValidator::ValidateHeaderKey(Text key) {
  if (!key) return HeaderErrorType::NullKey;
  // Has to come before the symbol test, since `all_of` is true for an empty name.
  if (base::IsBlank(*key)) return HeaderErrorType::EmptyKey;
  return std::ranges::all_of(*key, IsSupportedKeySymbol) ? HeaderErrorType::None : HeaderErrorType::IncorrectSymbolsKey;
}

HeaderErrorType HeaderValidator::ValidateHeaderValue(Text value) {
  if (!value) return HeaderErrorType::NullValue;
  // An empty value passes.
  const bool isValid = std::ranges::all_of(*value, IsSupportedValueSymbol);
  return isValid ? HeaderErrorType::None : HeaderErrorType::IncorrectSymbolsValue;
}

HeaderErrorType HeaderValidator::ValidateHeaderKeyValue(Text key, Text value) {
  const HeaderErrorType error = ValidateHeaderKey(key);
  return error == HeaderErrorType::None ? ValidateHeaderValue(value) : error;
}

std::optional<HeaderMap> HeaderValidatorInternal::ValidateHeadersWithAnalytics(const HeaderMap& headers,
                                                                               std::string_view url,
                                                                               bool abortOnError) {
  HeaderMap validHeaders;
  for (const auto& [key, value] : headers) {
    const HeaderErrorType error = HeaderValidator::ValidateHeaderKeyValue(key, value);
    if (error == HeaderErrorType::None) {
      validHeaders[key] = value;
      continue;
    }
    engine::Log::Exception(base::ArgumentError(base::Format(
        "Invalid header. key: '{0}', value: '{1}', error: {2}, url: '{3}'", key, value, base::EnumName(error), url)));
    if (abortOnError) return std::nullopt;
  }
  return validHeaders;
}

}  // namespace tessaly::net
