/*
 * Reads the popular words from a file under the streaming assets, whose name comes from a required
 * field, and turns a failed read of the container into an exception.
 */
#include "game/vocabulary/bot_vocabulary_catalog.h"

#include "base/fields.h"
#include "base/files.h"
#include "engine/device/device.h"
#include "game/saving/tessaly_data_facade.h"

namespace tessaly::game {

void BotVocabularyCatalog::Describe(base::Fields& fields) {
  fields.Required("popularWordsBinary", _popularWordsBinary);
}

std::vector<std::string> BotVocabularyCatalog::LoadPopularWords() const {
  std::shared_ptr<BotVocabularyData> data;
  std::exception_ptr error;
  if (!TessalyDataFacade::TryDeserialize(base::ReadFile(engine::Device::StreamingAssetsPath() / _popularWordsBinary),
                                         data, &error)) {
    std::rethrow_exception(error);
  }
  // The record is local to this call, so its words can be moved out.
  return std::move(data->Words);
}

}  // namespace tessaly::game
