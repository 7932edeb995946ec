#pragma once

#include <string>
#include <string_view>

#include "core/data/data_slot.h"

namespace tessaly::core {

/// Small records and counters under text keys. Nothing marks what an entry holds: the reader's type decides.
class IDataProvider {
 public:
  virtual ~IDataProvider() = default;

  template <class T>
  void SetValue(std::string_view key, T value) {
    Store(key, TypedSlot<T>(value));
  }
  void SetValue(std::string_view key, const char* text) { SetValue(key, std::string(text)); }

  /// `defaultValue` when the entry is missing or empty. Throws `FormatError` for an entry that is no `T`.
  /// Read a record that may be absent as a `std::optional`.
  template <class T>
  T GetValue(std::string_view key, T defaultValue = {}) {
    TypedSlot<T> slot(defaultValue);
    Load(key, slot);
    return defaultValue;
  }
  std::string GetValue(std::string_view key, const char* defaultValue) {
    return GetValue(key, std::string(defaultValue));
  }
  /// As `GetValue`, into a variable that a slot stands for.
  void ReadInto(std::string_view key, DataSlot& value) { Load(key, value); }

  /// As `GetValue` and `ReadInto`, for an entry that its owner never removes while it is in use. Missing where the
  /// store cannot tell that it was removed, it is damage, and the store's older copy of it is read if it has one.
  template <class T>
  T GetKeptValue(std::string_view key, T defaultValue = {}) {
    TypedSlot<T> slot(defaultValue);
    LoadKept(key, slot);
    return defaultValue;
  }
  void ReadKeptInto(std::string_view key, DataSlot& value) { LoadKept(key, value); }

  /// A missing key is no error.
  virtual void Delete(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  /// Writes to the disk now whatever has not been written yet.
  virtual void ForceSave() = 0;

 protected:
  virtual void Store(std::string_view key, const DataSlot& value) = 0;
  /// Leaves `value` alone when there is nothing to read.
  virtual void Load(std::string_view key, DataSlot& value) = 0;
  /// A store that keeps no older copies reads a kept entry as any other.
  virtual void LoadKept(std::string_view key, DataSlot& value) { Load(key, value); }
};

}  // namespace tessaly::core
