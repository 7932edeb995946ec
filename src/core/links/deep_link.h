#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ordered_map.h"

namespace tessaly::core {

/// A link that opens a screen of the game, such as "tessaly://liveops?eventid=12": its scheme, its target and its
/// parameters, all lower-cased. Each feature decides which targets and parameters it answers to.
class DeepLink {
 public:
  /// By name, in the order of the link. A name without "=" or with nothing after it has an empty value.
  using ParameterMap = base::OrderedMap<std::string, std::string>;

  /// Whether some run of word characters that does not start with h, t, p, s or "?" is followed by "://" and at least
  /// one more character. Web links ("http://", "https://") are therefore never deep links.
  static bool IsDeepLink(std::string_view text);
  /// Nothing unless `IsDeepLink`.
  static std::optional<DeepLink> Parse(std::string_view text);

  /// The text before the first ":".
  const std::string& Scheme() const { return _scheme; }
  /// From after "://" up to the first "?" behind it, or to the end.
  const std::string& Target() const { return _target; }
  /// Nothing when the link has no "?" or nothing after it. A repeated name keeps its first value.
  const std::optional<ParameterMap>& Parameters() const { return _parameters; }
  /// Nothing without parameters or without that name.
  std::optional<std::string_view> Parameter(std::string_view name) const;

  /// Scheme, "://", target and the parameters as "?name=value&name=value".
  std::string ToString() const;

 private:
  std::string _scheme;
  std::string _target;
  std::optional<ParameterMap> _parameters;
};

}  // namespace tessaly::core
