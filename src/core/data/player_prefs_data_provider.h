#pragma once

#include <memory>

#include "core/data/data_provider.h"

namespace tessaly::core {

/// Keeps each value as one text of the engine's player settings. All instances share that store, and `DeleteAll` also
/// removes what other code has put there. An entry that does not read as its type gives way to the latest older copy's
/// entry that does, and is set aside; without one the error reaches the caller, and the entry is set aside once
/// something replaces or removes it. A kept entry missing from a copy that carries no check of its text is put back
/// from the latest older copy that holds it.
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
  void LoadKept(std::string_view key, DataSlot& value) override;
  bool TryLoad(std::string_view text, DataSlot& value) const;

  std::shared_ptr<IJsonProvider> _jsonProvider;
};

}  // namespace tessaly::core
