#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/di/z_initialize_base.h"

namespace tessaly::game {

class WordsList;
class WordsListCollection;
struct WordsListData;

/// Reads definitions from the two shipped packages. Each look-up gives nothing when its package is missing, and an
/// empty text for a word that the package lacks.
///
/// The main package has one resource for each first two letters, which is itself a package with one text a word. The
/// second has one resource for each `DefinitionKey`, with lines of "word|kind|field|field...": kind 0 is a definition,
/// one line a field; 1 refers to the word in the first field; 2 does too, and makes it the parent word.
class WordDefinitions final : public core::ZInitializeBase {
 public:
  WordDefinitions(base::Ref<WordsListCollection> collection, base::Ref<WordsListCollection> oxford,
                  std::shared_ptr<WordsList> wordsList);

  /// From the main package. A missing word is reported.
  std::optional<std::string> GetDefinitions(std::string_view word) const;

  /// From the second package.
  std::optional<std::string> GetDefinitionsFromOxford(std::string_view word) const;
  std::optional<std::string> GetDefinitions(std::string_view word, std::string& parentWord) const;

 private:
  void OnInitialize() override { SetInitialized(); }
  /// Null unless the package is there.
  const WordsListData* FindPackage(const WordsListCollection& collection) const;

  base::Ref<WordsListCollection> _collection;
  base::Ref<WordsListCollection> _oxford;
  std::shared_ptr<WordsList> _wordsList;
};

}  // namespace tessaly::game
