/*
 * Parses a link once and answers parameter queries from the result, with an invalid link acting as
 * one without parameters.
 */
#include "events/toolkit/event_deeplink.h"

#include <charconv>

namespace tessaly::events {

EventDeeplink::EventDeeplink(std::string_view link) : _originalDeeplink(link), _link(core::DeepLink::Parse(link)) {}

const std::optional<core::DeepLink::ParameterMap>& EventDeeplink::Parameters() const {
  // Static, so the returned reference stays valid for an invalid link.
  static const std::optional<core::DeepLink::ParameterMap> kNone;
  return _link ? _link->Parameters() : kNone;
}

bool EventDeeplink::IsParameter(std::string_view key, std::string& value) const {
  value.clear();
  const auto found = _link ? _link->Parameter(key) : std::nullopt;
  if (!found) return false;
  value = *found;
  return true;
}

bool EventDeeplink::IsEventIdParameter(std::uint32_t& value) const {
  value = 0;
  std::string text;
  if (!IsParameter(kEventIdParameter, text) || text.empty()) return false;
  std::uint32_t parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text must be a number in range: "7" gives 7, while "7x", "-1" and "4294967296" fail
  // and leave 0.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

}  // namespace tessaly::events
