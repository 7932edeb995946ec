#include "words/packages.h"

#include <algorithm>

#include "game/dictionary/definition_key.h"
#include "storage/zvr/zvr_package_writer.h"

namespace tessaly::words {

base::Bytes PackMainDefinitions(const Definitions& definitions) {
  std::map<std::string, std::vector<storage::ZvrResource>> byBeginning;
  for (const auto& [word, text] : definitions) byBeginning[word.substr(0, 2)].push_back({word, base::ToBytes(text)});
  // Not compressed: every look-up would inflate all the words that begin alike, over a megabyte for "co".
  std::vector<storage::ZvrResource> packages;
  for (const auto& [beginning, words] : byBeginning)
    packages.push_back({beginning, storage::WriteZvrPackage(words, false)});
  return storage::WriteZvrPackage(packages, false);
}

base::Bytes PackSecondDefinitions(const Definitions& definitions) {
  // Always the full text and never a reference, which would show the base word's text without naming it.
  std::map<int, std::string> byKey;
  for (auto [word, text] : definitions) {
    std::ranges::replace(text, '\n', '|');
    byKey[game::DefinitionKey(std::u16string(word.begin(), word.end()))] += word + "|0|" + text + '\n';
  }
  std::vector<storage::ZvrResource> resources;
  for (const auto& [key, lines] : byKey) resources.push_back({std::to_string(key), base::ToBytes(lines)});
  return storage::WriteZvrPackage(resources, true);
}

}  // namespace tessaly::words
