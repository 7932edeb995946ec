/*
 * Gathers texts by key and refuses an entry unless it has exactly the table's languages, none of
 * them empty, with the same placeholders in each. Add stores an entry only after every check, so a
 * refused one leaves the table as it was, and DataOf can count on finding each of the table's
 * languages.
 */
#include "content/texts/text_table.h"

#include <algorithm>
#include <set>

#include "base/strings.h"

namespace tessaly::content {
namespace {

/// The likes of "{0}" and "{1:00}". A language may order and repeat them as it needs.
std::set<std::string> PlaceholdersOf(const base::Value& value) {
  const std::string& text = value.AsText();
  std::set<std::string> placeholders;
  // Going on two characters later steps over both braces of "{{": in "{{a}} {0}" only "{0}" is
  // found.
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 2)) {
    if (text[open + 1] == '{') continue;
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) value.Fail("a placeholder is not closed");
    placeholders.insert(text.substr(open, close - open + 1));
  }
  return placeholders;
}

}  // namespace

void TextTable::Add(const std::string& key, const base::Value& entry, std::string place) {
  if (key.empty()) entry.Fail("a text needs a key");
  if (const auto earlier = _entries.find(key); earlier != _entries.end()) {
    entry.Fail("the text \"" + key + "\" is already at " + earlier->second.place);
  }
  for (const std::string& language : _languages) {
    const base::Value* text = entry.Find(language);
    if (!text || text->IsNull() || text->AsText().empty()) entry.Fail("\"" + key + "\" has no text in " + language);
  }
  // Needs a table with at least one language. The loop above has made sure that the entry has this
  // one.
  const std::string& first = _languages.front();
  for (const auto& [language, text] : entry.AsMap()) {
    // An unquoted comma ends a text in a YAML flow map, so in {en: Yes, sir} the word "sir"
    // arrives here as a language.
    if (std::ranges::count(_languages, language) == 0) {
      text.Fail("\"" + language + "\" is none of the languages " + base::Join(_languages, ", ") +
                " (a text with a comma needs quotes)");
    }
    if (PlaceholdersOf(text) != PlaceholdersOf(entry.At(first))) {
      text.Fail("\"" + key + "\" has other placeholders in " + language + " than in " + first);
    }
  }
  _entries.emplace(key, Entry{entry, std::move(place)});
}

presentation::LocalizationData TextTable::DataOf(const std::string& language) const {
  presentation::LocalizationData data;
  for (const auto& [key, entry] : _entries) data.LocalizationList->push_back({key, entry.texts.At(language).AsText()});
  return data;
}

}  // namespace tessaly::content
