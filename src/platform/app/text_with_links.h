#pragma once

#include <string>
#include <vector>

#include "base/fields.h"

namespace tessaly::platform {

struct ZorUrl {
  /// Where the link leads.
  std::string key;
  /// The words that carry it.
  std::string value;

  void Describe(base::Fields& fields);
};

/// A text in which some words are links, as consent notices have them.
struct ZorTextWithLinks {
  std::string message;
  std::vector<ZorUrl> urls = {};

  void Describe(base::Fields& fields);

  /// The text with the first occurrence of each link's words between "<a>" and "</a>".
  std::string Message() const;
  /// The links' targets, in order.
  std::vector<std::string> Urls() const;
};

}  // namespace tessaly::platform
