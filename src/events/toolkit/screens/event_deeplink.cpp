/*
 * Parses the link once, on construction, and answers from the stored result; a link that failed to
 * parse gives empty values.
 */
#include "events/toolkit/screens/event_deeplink.h"

#include <charconv>

namespace tessaly::events {

namespace {
// `Parameters` returns a reference, so its empty answer needs an object that outlives the call.
const std::optional<core::DeepLink::ParameterMap> kNoParameters;
}  // namespace

EventDeeplink::EventDeeplink(std::string_view link) : _original(link), _link(core::DeepLink::Parse(link)) {}

std::string EventDeeplink::UrlScheme() const {
  return _link ? _link->Scheme() : std::string();
}

std::string EventDeeplink::Target() const {
  return _link ? _link->Target() : std::string();
}

const std::optional<core::DeepLink::ParameterMap>& EventDeeplink::Parameters() const {
  return _link ? _link->Parameters() : kNoParameters;
}

std::optional<std::string> EventDeeplink::IsParameter(std::string_view key) const {
  if (!_link) return std::nullopt;
  const auto value = _link->Parameter(key);
  if (!value) return std::nullopt;
  return std::string(*value);
}

std::optional<std::uint32_t> EventDeeplink::IsEventIdParameter() const {
  const auto text = IsParameter(kEventIdParameter);
  if (!text || text->empty()) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The number must fill the whole text: "12" gives 12, while "7x" stops before the end and
  // "4294967296" overflows, so both give none.
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return value;
}

}  // namespace tessaly::events
