#pragma once

#include <memory>
#include <vector>

#include "engine/scene/asset.h"

namespace tessaly::game {
class WordsListCollection;
}

namespace tessaly::level_tools {

class LevelGeneratorAnalysisTool;

/// Where the tools get their English alphabet and their ranked word list.
class RankedWordSource final : public engine::DataAsset {
 public:
  static constexpr std::string_view kAssetName = "level_tools/ranked_words";

  void Describe(base::Fields& fields) override;

  /// Reads the lists. Throws `base::FileError`.
  std::shared_ptr<const LevelGeneratorAnalysisTool> LoadAnalysisTool() const;

 private:
  base::Ref<game::WordsListCollection> _wordsListCollection;
  /// The lines of these, one list after the other, are the ranked word list.
  std::vector<base::Ref<game::WordsListCollection>> _wordsCsvList;
};

}  // namespace tessaly::level_tools
