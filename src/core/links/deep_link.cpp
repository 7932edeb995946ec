#include "core/links/deep_link.h"

#include <algorithm>

#include "base/regex.h"
#include "base/unicode.h"

namespace tessaly::core {
namespace {

constexpr std::string_view kSchemeSeparator = "://";

// The look-ahead holds a character class: the match may not start at h, t, p, s or "?".
const base::Regex& LinkPattern() {
  static const base::Regex pattern(R"((?![https?])\w+:\/\/.+)");
  return pattern;
}

std::optional<DeepLink::ParameterMap> ParseParameters(std::string_view text) {
  if (text.empty()) return std::nullopt;
  DeepLink::ParameterMap parameters;
  while (true) {
    const std::size_t end = std::min(text.find('&'), text.size());
    const std::string_view piece = text.substr(0, end);
    const std::size_t equals = piece.find('=');
    // A piece that starts with "=" names nothing. Of a repeated name the first value stays.
    if (equals != 0) {
      const std::string_view name = piece.substr(0, equals);
      const std::string_view value = equals == std::string_view::npos ? "" : piece.substr(equals + 1);
      parameters.try_emplace(std::string(name), std::string(value));
    }
    if (end == text.size()) break;
    text.remove_prefix(end + 1);
  }
  return parameters;
}

}  // namespace

bool DeepLink::IsDeepLink(std::string_view text) {
  return LinkPattern().IsMatch(text);
}

std::optional<DeepLink> DeepLink::Parse(std::string_view text) {
  if (!IsDeepLink(text)) return std::nullopt;
  const std::string lowered = base::ToLowerInvariant(text);
  const std::string_view link = lowered;

  DeepLink result;
  const std::size_t colon = std::min(link.find(':'), link.size());
  result._scheme = link.substr(0, colon);
  const std::size_t targetStart = std::min(colon + kSchemeSeparator.size(), link.size());
  // Only a "?" behind the target's start ends it; one in front of it belongs to the scheme's side.
  const std::size_t question = link.find('?', targetStart);
  if (question == std::string_view::npos) {
    result._target = link.substr(targetStart);
  } else {
    result._target = link.substr(targetStart, question - targetStart);
    result._parameters = ParseParameters(link.substr(question + 1));
  }
  return result;
}

std::optional<std::string_view> DeepLink::Parameter(std::string_view name) const {
  if (!_parameters) return std::nullopt;
  const auto found = _parameters->find(std::string(name));
  if (found == _parameters->end()) return std::nullopt;
  return std::string_view(found->second);
}

std::string DeepLink::ToString() const {
  std::string text = _scheme + std::string(kSchemeSeparator) + _target;
  if (!_parameters) return text;
  char separator = '?';
  for (const auto& [name, value] : *_parameters) {
    text.append(1, separator).append(name).append("=").append(value);
    separator = '&';
  }
  return text;
}

}  // namespace tessaly::core
