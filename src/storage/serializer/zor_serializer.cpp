/*
 * Converts the container's header, descriptions, strings and counts to and from bytes, and skips
 * values that a record does not declare. A stored description is parsed into a tree of type codes,
 * which `SkipData` later walks alongside the values, since these carry no types themselves. Both
 * recursions take a `Nested` at each level, which bounds their depth and work.
 */
#include "storage/serializer/zor_serializer.h"

#include <fmt/format.h>

#include "base/errors.h"
#include "base/unicode.h"

namespace tessaly::storage {
namespace {

using StoredField = SerializationDescriptionClassField;

// The bytes 211, 208, 210, 204 give a dictionary whose parts are a string and a list, with an int
// as the list's part. Parts keep the index 0.
void DeserializeDescriptionClassField(ReadCursor& in, StoredField& field) {
  const ReadCursor::Nested nested(in);
  field.Id = in.TakeNumber<std::uint8_t>();
  field.Subfields.resize(type_code::PartCount(field.Id));
  for (StoredField& part : field.Subfields) DeserializeDescriptionClassField(in, part);
}

SerializationDescriptionClass DeserializeDescriptionClass(ReadCursor& in) {
  SerializationDescriptionClass stored;
  stored.Id = in.TakeNumber<std::uint8_t>();
  stored.Fields.resize(in.TakeNumber<std::uint8_t>());
  for (StoredField& field : stored.Fields) {
    field.Index = in.TakeNumber<std::uint8_t>();
    DeserializeDescriptionClassField(in, field);
  }
  return stored;
}

/// 0 for the codes without a fixed width, and for the undefined ones.
std::size_t WidthOf(std::uint8_t code) {
  using namespace type_code;
  // In code order from 200 to 214: code 206 takes entry 6, which is 8 bytes. The zeros are the
  // string and the collections.
  constexpr std::uint8_t kWidths[] = {1, 1, 2, 2, 4, 4, 8, 8, 0, 0, 0, 0, 2, 4, 8};
  return code >= kBool && code <= kEightBytes ? kWidths[code - kBool] : 0;
}

void SkipDefaultTypeItem(ReadCursor& in, const StoredField& field) {
  in.Skip(field.Id == type_code::kString ? ZorSerializer::DeserializeCount(in) : WidthOf(field.Id));
}

void SkipCollection(ReadCursor& in, const StoredField& field) {
  const std::size_t count = ZorSerializer::DeserializeCount(in);
  const std::size_t width = field.Subfields.size() == 1 ? WidthOf(field.Subfields[0].Id) : 0;
  // A hundred ints are passed over as 400 bytes in one step. Strings, classes and nested
  // collections vary in size and dictionaries have two parts, so those go element by element.
  if (width != 0) return in.Skip(count * width);
  for (std::size_t i = 0; i < count; ++i) {
    for (const StoredField& part : field.Subfields) ZorSerializer::SkipData(in, part);
  }
}

void SkipCustomTypeItem(ReadCursor& in, const StoredField& field) {
  const SerializationDescriptionClass* stored = in.Description()->GetClass(field.Id);
  // Without the description the value's length is unknown, so both models raise here, though V1
  // accepts a missing class in `CheckMissingDescription`.
  if (!stored) {
    const char* operation = in.Model() == SerializerModel::V1 ? "SkipCustomTypeItem" : "SkipCustomTypeItemV2";
    throw base::FormatError(fmt::format("ZorSerializer.{} Try skip unknown type with id: '{}'", operation, field.Id));
  }
  for (const StoredField& member : stored->Fields) ZorSerializer::SkipData(in, member);
}

}  // namespace

// Written field by field because the struct has padding: the stored header takes 2 + 2 + 4 + 2 + 4
// + 4 = 18 bytes.
void ZorSerializer::SerializeHeader(WriteCursor& out, const SerializationHeader& header) {
  out.PutNumber(header.PayloadType);
  out.PutNumber(header.PayloadVersion);
  out.PutNumber(header.DescriptionPointer);
  out.PutNumber(header.DescriptionLength);
  out.PutNumber(header.ContentPointer);
  out.PutNumber(header.ContentLength);
}

SerializationHeader ZorSerializer::DeserializeHeader(ReadCursor& in) {
  // Braces evaluate their initializers from left to right, so the numbers are taken in the order
  // in which `SerializeHeader` puts them.
  return {.PayloadType = in.TakeNumber<std::uint16_t>(),
          .PayloadVersion = in.TakeNumber<std::uint16_t>(),
          .DescriptionPointer = in.TakeNumber<std::uint32_t>(),
          .DescriptionLength = in.TakeNumber<std::uint16_t>(),
          .ContentPointer = in.TakeNumber<std::uint32_t>(),
          .ContentLength = in.TakeNumber<std::uint32_t>()};
}

SerializationDescription ZorSerializer::DeserializeDescription(ReadCursor& in, std::size_t length) {
  SerializationDescription description;
  // The section has no class count, so its length decides; 0 gives no classes.
  const std::size_t end = in.Offset() + length;
  while (in.Offset() < end) description.Classes.push_back(DeserializeDescriptionClass(in));
  return description;
}

void ZorSerializer::SerializeString(WriteCursor& out, std::string_view text) {
  // Counted in bytes, not characters, and checked before the cast below, which would silently cut
  // a larger number.
  if (text.size() > kMaxLength) {
    throw base::Error(
        fmt::format("Try serialize too long string. length (bytes): {}. limit: {}", text.size(), kMaxLength));
  }
  out.PutNumber(static_cast<std::uint16_t>(text.size()));
  out.Put(base::AsBytes(text));
}

void ZorSerializer::DeserializeString(ReadCursor& in, std::string& text) {
  const std::string_view stored = base::AsText(in.Take(DeserializeCount(in)));
  // Valid text, as nearly all is, is copied straight into the buffer that `text` has.
  if (base::IsValidUtf8(stored)) {
    text.assign(stored);
  } else {
    text = base::SanitizeUtf8(stored);
  }
}

void ZorSerializer::SerializeCount(WriteCursor& out, std::size_t count, std::string_view kind) {
  if (count > kMaxLength) {
    throw base::Error(fmt::format("Try serialize too long {}. length: {}. limit: {}", kind, count, kMaxLength));
  }
  out.PutNumber(static_cast<std::uint16_t>(count));
}

void ZorSerializer::SkipData(ReadCursor& in, const StoredField& field) {
  const ReadCursor::Nested nested(in);
  // Collections are tested first because their codes, 209 to 211, also count as default types.
  if (field.IsCollection()) {
    SkipCollection(in, field);
  } else if (field.IsDefaultTypeField()) {
    SkipDefaultTypeItem(in, field);
  } else {
    SkipCustomTypeItem(in, field);
  }
}

void ZorSerializer::CheckNullLogic(SerializerModel model, const std::type_info& type) {
  if (model == SerializerModel::V1) return LogNullRef(type);
  throw base::NullReferenceError("[Serializer] Try serialize null object of type '" + base::TypeName(type) + "'");
}

void ZorSerializer::CheckMissingDescription(SerializerModel model, const std::type_info& type) {
  // On return `RecordCodec::Read` answers false, and a pointer or optional around the record
  // becomes null.
  if (model == SerializerModel::V1) return;
  throw base::ArgumentError("[Serializer] Can't find deserialization description for type '" + base::TypeName(type) +
                            "'");
}

}  // namespace tessaly::storage
