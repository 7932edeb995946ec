#pragma once

#include <cstdint>

#include "base/record_check.h"
#include "storage/serializer/description.h"

// A stored record lists its class id and its numbered fields once, as a member alias named `Schema`:
//
//     struct MatchProfileData {
//       std::uint8_t ActivePlayer = 0;
//       std::vector<CellData> Board;
//
//       using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<3, 3>,
//                                            storage::Field<1, &MatchProfileData::ActivePlayer>,
//                                            storage::Field<2, &MatchProfileData::Board>>;
//     };
//     using MatchProfileDataGeneratedClass = storage::GeneratedClassV2<MatchProfileData>;
//     using MatchProfileDataGeneratedContainer = storage::GeneratedContainerV2<MatchProfileData>;
//
// value_codec.h lists the types that a field can have, and base/record_check.h how a record says which values it cannot
// use. This header is all that a record needs; only the code that calls the generated classes includes generated.h.

namespace tessaly::storage {

/// Declares a record that is only ever nested in others.
template <std::uint8_t Id>
struct ZorSerializerClassAttribute {
  static_assert(Id >= 1 && !type_code::IsDefaultType(Id), "Class ids run from 1 to 199");
  static constexpr std::uint8_t ClassId = Id;
};

/// Declares a record that can be the root of a container.
template <std::uint16_t Container, std::uint8_t Class, std::uint16_t Version = 1>
struct ZorSerializerContainerAttribute : ZorSerializerClassAttribute<Class> {
  static constexpr std::uint16_t ContainerId = Container;
  static constexpr std::uint16_t ContainerVersion = Version;
};

template <std::uint8_t Index, auto Pointer, bool AsArray>
struct ZorSerializerFieldAttribute {
  static_assert(Index >= 1, "Field indexes run from 1 to 255");
  static constexpr std::uint8_t FieldIndex = Index;
  static constexpr auto Member = Pointer;
  static constexpr bool IsArray = AsArray;
};

/// A field whose type code follows from its type; a vector is described as a list.
template <std::uint8_t Index, auto Pointer>
using Field = ZorSerializerFieldAttribute<Index, Pointer, false>;

/// A vector that is described as an array, as byte arrays are.
template <std::uint8_t Index, auto Pointer>
using ArrayField = ZorSerializerFieldAttribute<Index, Pointer, true>;

/// A class or container attribute, then the fields in the order in which they are written.
template <class Attribute, class... Fields>
struct RecordSchema : Attribute {};

template <class Record, SerializerModel Model>
class GeneratedClass;
template <class Record, SerializerModel Model>
class GeneratedContainer;

template <class Record>
using GeneratedClassV1 = GeneratedClass<Record, SerializerModel::V1>;
template <class Record>
using GeneratedClassV2 = GeneratedClass<Record, SerializerModel::V2>;
template <class Record>
using GeneratedContainerV1 = GeneratedContainer<Record, SerializerModel::V1>;
template <class Record>
using GeneratedContainerV2 = GeneratedContainer<Record, SerializerModel::V2>;

}  // namespace tessaly::storage
