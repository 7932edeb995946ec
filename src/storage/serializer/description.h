#pragma once

#include <cstdint>
#include <vector>

#include "storage/serializer/type_code.h"

namespace tessaly::storage {

/// Both models write the same bytes. V1 forgives and reports: a null record is written as a default one, a class that
/// is not described reads as null, and the guarded operations send their errors to analytics. V2 fails, silently.
enum class SerializerModel : std::uint8_t { V1, V2 };

struct SerializationHeader {
  std::uint16_t PayloadType = 0;
  std::uint16_t PayloadVersion = 0;
  std::uint32_t DescriptionPointer = 0;
  std::uint16_t DescriptionLength = 0;
  std::uint32_t ContentPointer = 0;
  std::uint32_t ContentLength = 0;
};

/// A stored field, or one part of a collection (with the index 0).
struct SerializationDescriptionClassField {
  /// The type code.
  std::uint8_t Id = 0;
  std::uint8_t Index = 0;
  std::vector<SerializationDescriptionClassField> Subfields;

  bool IsCollection() const { return type_code::IsCollection(Id); }
  bool IsDefaultTypeField() const { return type_code::IsDefaultType(Id); }
};

struct SerializationDescriptionClass {
  std::uint8_t Id = 0;
  std::vector<SerializationDescriptionClassField> Fields;
};

/// The classes as the writer of a container knew them. These plain values serve both models.
struct SerializationDescription {
  std::vector<SerializationDescriptionClass> Classes;

  /// The first class with that id, or null.
  const SerializationDescriptionClass* GetClass(std::uint8_t classId) const {
    for (const auto& stored : Classes) {
      if (stored.Id == classId) return &stored;
    }
    return nullptr;
  }
};

}  // namespace tessaly::storage
