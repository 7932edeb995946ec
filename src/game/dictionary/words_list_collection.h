#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/scene/asset.h"
#include "game/dictionary/binary_words_reader.h"
#include "game/dictionary/language_helper.h"

namespace tessaly::game {

/// The files of one language, named relative to the streaming assets and read only when asked for.
struct WordsListData {
  GameplayLanguage Language = GameplayLanguage::none;
  /// Whether the trie's rank bytes are ranks, and not just marks.
  bool IsRank = false;
  /// Lines of "word,rank".
  std::string AssetString;
  /// The trie.
  std::string AssetBinary;
  /// The definitions package, as a `StreamingAssetPathAttribute`.
  std::string DefinitionPath;

  void Describe(base::Fields& fields);

  /// Throws `base::FileError`.
  std::string LoadText() const;

  std::optional<std::string> GetDefinitionsPath() const;
  bool IsDefinitionsConnected() const { return GetDefinitionsPath().has_value(); }
  std::filesystem::path GetDefinitionsFullStreamingPath() const;
  std::filesystem::path GetDefinitionsFullResourcesPath() const;
};

/// One word list in all its languages.
class WordsListCollection final : public engine::DataAsset {
 public:
  /// Marks the second list: rarer words, with a definitions package of another layout.
  bool IsOxford = false;
  GameplayLanguage Default = GameplayLanguage::en;

  void Describe(base::Fields& fields) override;

  const std::vector<WordsListData>& Collection() const { return _collection; }
  /// These throw `ArgumentError` for a language that they lack.
  const WordsListData& GetWordListData(GameplayLanguage language) const;
  static std::shared_ptr<ILanguageHelper> GetLanguageHelper(GameplayLanguage language);
  /// Also throws `base::FileError` when the file does not open.
  std::shared_ptr<const base::MappedFile> MapTrie(GameplayLanguage language) const;

  /// The language of a code such as "en-GB", or `Default`.
  GameplayLanguage GetAvailableGameplayLanguage(std::string_view code) const;

 private:
  std::vector<WordsListData> _collection;
};

}  // namespace tessaly::game
