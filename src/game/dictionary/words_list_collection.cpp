/*
 * Describes the word list assets and turns the relative names in their entries into files: the
 * text is read whole, while the trie is mapped. MapTrie finds its entry through GetWordListData,
 * so a missing language throws before any file is touched. Nothing is cached here, and two calls
 * of MapTrie make two mapped files.
 */
#include "game/dictionary/words_list_collection.h"

#include <algorithm>

#include "base/fields.h"
#include "base/files.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/utils/application_utils.h"
#include "engine/device/device.h"
#include "game/dictionary/streaming_asset_path_attribute.h"

namespace tessaly::game {

void WordsListData::Describe(base::Fields& fields) {
  fields.Required("language", Language);
  fields.Optional("isRank", IsRank);
  fields.Required("assetString", AssetString);
  fields.Required("assetBinary", AssetBinary);
  fields.Optional("definitionPath", DefinitionPath);
}

std::string WordsListData::LoadText() const {
  return base::ReadTextFile(engine::Device::StreamingAssetsPath() / AssetString);
}

std::optional<std::string> WordsListData::GetDefinitionsPath() const {
  return StreamingAssetPathAttribute::TryGetPath(DefinitionPath);
}

std::filesystem::path WordsListData::GetDefinitionsFullStreamingPath() const {
  return engine::Device::StreamingAssetsPath() / GetDefinitionsPath().value_or("");
}

std::filesystem::path WordsListData::GetDefinitionsFullResourcesPath() const {
  return core::ApplicationUtils::GameResources() / GetDefinitionsPath().value_or("");
}

void WordsListCollection::Describe(base::Fields& fields) {
  fields.Optional("isOxford", IsOxford);
  fields.Optional("default", Default);
  fields.Required("collection", _collection);
}

const WordsListData& WordsListCollection::GetWordListData(GameplayLanguage language) const {
  // The search compares the Language of each entry, so the first one wins when a language is
  // listed twice. The returned reference points into _collection and lasts no longer than it does.
  const auto data = std::ranges::find(_collection, language, &WordsListData::Language);
  if (data == _collection.end())
    throw base::ArgumentError(base::Format("No {0} for Language: {1}", "WordsListData", language));
  return *data;
}

// Depends on the language alone, not on the entries of a collection: a listed language other than
// en and de still throws here.
std::shared_ptr<ILanguageHelper> WordsListCollection::GetLanguageHelper(GameplayLanguage language) {
  if (language == GameplayLanguage::en) return std::make_shared<LanguageHelperEn>();
  if (language == GameplayLanguage::de) return std::make_shared<LanguageHelperDe>();
  throw base::ArgumentError(base::Format("Unsupported language: {0}", language));
}

std::shared_ptr<const base::MappedFile> WordsListCollection::MapTrie(GameplayLanguage language) const {
  return std::make_shared<const base::MappedFile>(engine::Device::StreamingAssetsPath() /
                                                  GetWordListData(language).AssetBinary);
}

GameplayLanguage WordsListCollection::GetAvailableGameplayLanguage(std::string_view code) const {
  // "en-GB" is cut to "en" and "DE" lowered to "de"; a code that matches no language gives
  // Default. An empty code does not throw, since substr accepts a start equal to the length.
  return base::ParseEnum<GameplayLanguage>(base::ToLowerAscii(code.substr(0, 2))).value_or(Default);
}

}  // namespace tessaly::game
