#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace tessaly::game {

/// Names the `BotVocabularyData` container among the streaming assets.
class BotVocabularyCatalog final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  /// Throws when the file is missing or damaged: there is no game without it.
  std::vector<std::string> LoadPopularWords() const;

 private:
  std::string _popularWordsBinary;
};

}  // namespace tessaly::game
