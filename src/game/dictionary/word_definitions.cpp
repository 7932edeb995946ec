/*
 * Looks definitions up in one of two packages, the method called deciding which. Both ways go
 * through `FindPackage`, so they follow the language currently set in the shared word list. The
 * main way opens a package found inside another; the second follows references from line to line
 * until one holds a definition. Results are not kept between look-ups.
 */
#include "game/dictionary/word_definitions.h"

#include "base/files.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "game/dictionary/definition_key.h"
#include "game/dictionary/words_list.h"
#include "game/dictionary/words_list_collection.h"
#include "platform/analytics/zorvane_analytics.h"
#include "storage/zvr/optimized_single_resource_zvr_package_parser.h"
#include "storage/zvr/single_resource_zvr_package_parser.h"

namespace tessaly::game {
namespace {

using PackageReader = storage::OptimizedSingleResourceZvrPackageParser;

/// Ends a cycle in a damaged package.
constexpr int kMaxReferences = 8;

// Returns an empty text, so that callers can report and answer in one statement; as an optional it
// still has a value, unlike the answer for a missing package.
std::string ReportNoData(const std::string& source, std::string_view object) {
  platform::ZorvaneAnalytics::GameHandledException(source, platform::HandledExceptionReason::no_data,
                                                   std::string(object));
  return {};
}

/// The fields of the word's line in the second package; none when it has no line.
std::vector<std::string> ReadEntry(const std::filesystem::path& package, const std::string& word) {
  std::string text;
  storage::ZvrFailMessage failure;
  PackageReader::TryGetString(package, std::to_string(DefinitionKey(base::ToUtf16(word))), text, failure);
  // The bar is part of the match, so that "car" does not take the line of "cart", which may share
  // its resource.
  const std::string start = word + '|';
  for (const std::string& line : base::SplitAny(text, "\r\n", base::EmptyParts::Skip)) {
    if (line.starts_with(start)) return base::Split(line, '|');
  }
  return {};
}

}  // namespace

WordDefinitions::WordDefinitions(base::Ref<WordsListCollection> collection, base::Ref<WordsListCollection> oxford,
                                 std::shared_ptr<WordsList> wordsList)
    : _collection(std::move(collection)), _oxford(std::move(oxford)), _wordsList(std::move(wordsList)) {}

const WordsListData* WordDefinitions::FindPackage(const WordsListCollection& collection) const {
  const WordsListData& data = collection.GetWordListData(_wordsList->CurrentLanguage());
  // The pointer is into the collection's own data, so it is good only while the collection keeps
  // that.
  return data.IsDefinitionsConnected() && base::FileExists(data.GetDefinitionsFullStreamingPath()) ? &data : nullptr;
}

std::optional<std::string> WordDefinitions::GetDefinitions(std::string_view word) const {
  const WordsListData* data = FindPackage(*_collection);
  if (!data) return std::nullopt;

  const std::string beginning(base::CutToCharacters(word, 2));
  base::Bytes inner;
  storage::ZvrFailMessage failure;
  PackageReader::TryGetBytes(data->GetDefinitionsFullStreamingPath(), beginning, inner, failure);
  // The two reports differ in their source: here the package's path with the missing beginning,
  // below the beginning with the missing word.
  if (inner.empty()) return ReportNoData(*data->GetDefinitionsPath(), beginning);

  storage::SingleResourceZvrPackageParser parser;
  parser.Initialize(base::ByteView(inner), word);
  const std::string definition = parser.TryGetResourceString().value_or("");
  return definition.empty() ? ReportNoData(beginning, word) : definition;
}

std::optional<std::string> WordDefinitions::GetDefinitionsFromOxford(std::string_view word) const {
  std::string parentWord;
  return GetDefinitions(word, parentWord);
}

std::optional<std::string> WordDefinitions::GetDefinitions(std::string_view word, std::string& parentWord) const {
  const WordsListData* data = FindPackage(*_oxford);
  if (!data) return std::nullopt;

  std::string wanted(word);
  // The count includes the word itself, so up to nine entries are read: the first and eight that
  // it leads to.
  for (int references = 0; references <= kMaxReferences; ++references) {
    const std::vector<std::string> fields = ReadEntry(data->GetDefinitionsFullStreamingPath(), wanted);
    // Both a definition and a reference need a third field; this also ends the search for a word
    // without a line, which has no fields.
    if (fields.size() < 3) break;
    const std::string& kind = fields[1];
    // A line "word|0|first|second" gives "first" and "second" on two lines.
    if (kind == "0") return base::Join(std::span(fields).subspan(2), "\n");
    if (kind != "1" && kind != "2") break;
    wanted = fields[2];
    // The last reference of kind 2 wins, and a later one of kind 1 leaves it alone. Without any,
    // the caller's text stays as it was.
    if (kind == "2") parentWord = wanted;
  }
  return "";
}

}  // namespace tessaly::game
