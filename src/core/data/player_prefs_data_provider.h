#pragma once

#include <memory>

#include "core/data/data_provider.h"

namespace tessaly::core {

/// Keeps each value as one text of the engine's player settings. All instances share that store, and `DeleteAll` also
/// removes what other code has put there.
class PlayerPrefsDataProvider final : public base::Object, public IDataProvider {
 public:
  explicit PlayerPrefsDataProvider(std::shared_ptr<IJsonProvider> jsonProvider);

  void Delete(std::string_view key) override;
  void DeleteAll() override;
  bool HasKey(std::string_view key) const override;
  void ForceSave() override;

 private:
  void Store(std::string_view key, const DataSlot& value) override;
  void Load(std::string_view key, DataSlot& value) override;

  std::shared_ptr<IJsonProvider> _jsonProvider;
};

}  // namespace tessaly::core
