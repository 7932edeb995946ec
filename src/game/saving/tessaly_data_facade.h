/*
 * Picks the container for a record type at compile time and hands the bytes or the record on to
 * it. The supported types are the template arguments, and the run-time queries and the
 * compile-time choice both expand that one list, so they cannot disagree. A type outside the list
 * still compiles, but ends in `Refuse`.
 */
#pragma once

#include <array>
#include <typeindex>

#include "base/format.h"
#include "game/levels/generated_level_data.h"
#include "game/saving/match_profile_data.h"
#include "game/saving/profile_data.h"
#include "game/vocabulary/bot_vocabulary_data.h"
#include "storage/serializer/generated.h"

namespace tessaly::game {

/// Routes each of the game's root records to its container. Nothing here throws: a failure gives false, an empty result
/// and the error.
template <class... Records>
class DataFacade final : public storage::ISerializationFacade {
 public:
  static std::array<std::type_index, sizeof...(Records)> SupportedTypes() { return {typeid(Records)...}; }
  // Matches exact types: a class derived from a listed record does not count.
  static bool IsTypeSupported(std::type_index type) { return ((type == typeid(Records)) || ...); }

  template <class T>
  static bool TrySerialize(const T& record, base::Bytes& bytes, std::exception_ptr* error = nullptr) {
    // The branch must be `if constexpr`: it keeps `GeneratedContainerV2<T>` from being
    // instantiated for a type outside the list.
    if constexpr (kIsSupported<T>) {
      return storage::GeneratedContainerV2<T>::SerializeContainerSafe(record, bytes, error);
    } else {
      bytes.clear();
      return Refuse(typeid(T), error);
    }
  }

  template <class T>
  static bool TryDeserialize(base::ByteView bytes, std::shared_ptr<T>& record, std::exception_ptr* error = nullptr) {
    if constexpr (kIsSupported<T>) {
      return storage::GeneratedContainerV2<T>::DeserializeContainerSafe(bytes, record, error);
    } else {
      // Drops whatever the caller's pointer held, so that no older record is taken for the result.
      record = nullptr;
      return Refuse(typeid(T), error);
    }
  }

 private:
  template <class T>
  static constexpr bool kIsSupported = (std::is_same_v<T, Records> || ...);

  static bool Refuse(const std::type_info& type, std::exception_ptr* error) {
    const base::ArgumentError refusal(
        base::Format("Type '{0}' is not supported by 'TessalyDataFacade' facade", base::TypeName(type)));
    // Callers may pass no `error`, and then learn of the refusal from the false result alone.
    if (error) *error = std::make_exception_ptr(refusal);
    return false;
  }
};

using TessalyDataFacade = DataFacade<BotVocabularyData, GameProfileData, GeneratedLevelsData, BotProfileData,
                                     MatchProfileData, MigrationData, UserProfileData>;

}  // namespace tessaly::game
