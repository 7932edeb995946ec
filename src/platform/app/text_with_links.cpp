/*
 * Reads a notice with its links from fields, then offers the marked-up text and the link targets
 * separately.
 */
#include "platform/app/text_with_links.h"

#include "base/strings.h"

namespace tessaly::platform {

void ZorUrl::Describe(base::Fields& fields) {
  fields.Optional("key", key);
  fields.Optional("value", value);
}

void ZorTextWithLinks::Describe(base::Fields& fields) {
  fields.Optional("message", message);
  fields.Optional("urls", urls);
}

std::string ZorTextWithLinks::Message() const {
  std::string text = message;
  for (const ZorUrl& url : urls) {
    // Spaces around the words would spoil the search and end up inside the link: " terms " turns
    // "See terms." into "See <a>terms</a>.".
    const std::string words(base::Trim(url.value));
    const std::size_t position = text.find(words);
    if (position != std::string::npos) text.replace(position, words.size(), "<a>" + words + "</a>");
  }
  return text;
}

std::vector<std::string> ZorTextWithLinks::Urls() const {
  std::vector<std::string> targets;
  for (const ZorUrl& url : urls) targets.push_back(url.key);
  return targets;
}

}  // namespace tessaly::platform
