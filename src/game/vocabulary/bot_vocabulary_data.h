#pragma once

#include <string>
#include <vector>

#include "storage/serializer/schema.h"

namespace tessaly::game {

/// The popular words, which are all that the opponent and the hint know.
struct BotVocabularyData {
  std::vector<std::string> Words;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<5, 6>,
                                       storage::ArrayField<1, &BotVocabularyData::Words>>;
};
using BotVocabularyDataGeneratedClass = storage::GeneratedClassV2<BotVocabularyData>;
using BotVocabularyDataGeneratedContainer = storage::GeneratedContainerV2<BotVocabularyData>;

}  // namespace tessaly::game
