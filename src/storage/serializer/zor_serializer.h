#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "storage/serializer/cursors.h"

namespace tessaly::storage {

/// Marks a module's facade over its generated containers.
class ISerializationFacade {
 public:
  virtual ~ISerializationFacade() = default;
};

/// The parts of the container format that do not depend on a record's type. Typed values go through `ValueCodec`.
class ZorSerializer {
 public:
  static constexpr std::uint8_t kFormatVersion = 1;
  /// The version byte and the header.
  static constexpr std::size_t kDescriptionPointer = 19;
  static constexpr std::size_t kMaxLength = 65535;

  static void SerializeHeader(WriteCursor& out, const SerializationHeader& header);
  static SerializationHeader DeserializeHeader(ReadCursor& in);
  /// Reads classes while the position is below its start + `length`; the last one may run past that bound.
  static SerializationDescription DeserializeDescription(ReadCursor& in, std::size_t length);

  static void SerializeString(WriteCursor& out, std::string_view text);
  /// Reads into `text`. Malformed UTF-8 becomes U+FFFD.
  static void DeserializeString(ReadCursor& in, std::string& text);
  /// Writes the length of a collection. `kind` names it in the error for one that is too long.
  static void SerializeCount(WriteCursor& out, std::size_t count, std::string_view kind);
  static std::size_t DeserializeCount(ReadCursor& in) { return in.TakeNumber<std::uint16_t>(); }

  /// Passes over one value by its stored descriptor, against the cursor's description.
  static void SkipData(ReadCursor& in, const SerializationDescriptionClassField& field);

  /// A null record is about to be written: V1 reports it and returns, V2 raises `NullReferenceError`.
  static void CheckNullLogic(SerializerModel model, const std::type_info& type);
  /// A record's class is not described: V1 returns, V2 raises `ArgumentError`.
  static void CheckMissingDescription(SerializerModel model, const std::type_info& type);

  static void LogNullRef(const std::type_info& type);
  static void LogException(const std::exception& error);
};

}  // namespace tessaly::storage
