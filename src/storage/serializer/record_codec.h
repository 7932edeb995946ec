/*
 * Turns a record's `Schema` into its codec by unfolding the declared fields at compile time.
 * Writing puts the field values one after another without indexes or type codes, so a reader with
 * another schema depends on the class description. Reading takes the declared order when the
 * cursor has no description or the reader's own, and otherwise follows the stored fields. Nested
 * records come back here through `ValueCodec`.
 */
#pragma once

#include "storage/serializer/value_codec.h"

namespace tessaly::storage {
namespace detail {

template <class Record, class Field>
using FieldType = std::remove_reference_t<decltype(std::declval<Record&>().*Field::Member)>;

template <class Record, class Field>
using FieldCodec =
    std::conditional_t<Field::IsArray, ArrayCodec<FieldType<Record, Field>>, ValueCodec<FieldType<Record, Field>>>;

template <class Record, class Schema>
struct RecordCodec;

template <class Record, class Attribute, class... Declared>
struct RecordCodec<Record, RecordSchema<Attribute, Declared...>> {
  template <class Field>
  static constexpr int kUsesOfIndex = (0 + ... + (Declared::FieldIndex == Field::FieldIndex));
  // Each field counts itself once, so a second use of an index makes the count 2.
  static_assert(((kUsesOfIndex<Declared> == 1) && ...), "Two fields have the same index");

  static void DescribeType(base::Bytes& out) { out.push_back(Attribute::ClassId); }

  // `MatchProfileData` in schema.h gives 3, 2, 1, 201, 2, 210 and the class id of `CellData`: the
  // class, the field count, then each field's index and type.
  static void DescribeClass(base::Bytes& out) {
    out.push_back(Attribute::ClassId);
    out.push_back(sizeof...(Declared));
    ((out.push_back(Declared::FieldIndex), FieldCodec<Record, Declared>::DescribeType(out)), ...);
  }

  static void DescribeClasses(DescriptionBuilder& out) {
    if (out.knownDescriptions[Attribute::ClassId]) return;
    // Set before the fields are visited, so that a record which reaches itself through a pointer
    // or a list ends the recursion.
    out.knownDescriptions[Attribute::ClassId] = true;
    DescribeClass(out.bytes);
    (FieldCodec<Record, Declared>::DescribeClasses(out), ...);
  }

  static std::size_t Size([[maybe_unused]] const Record& record, [[maybe_unused]] SerializerModel model) {
    return (std::size_t{0} + ... + FieldCodec<Record, Declared>::Size(record.*Declared::Member, model));
  }

  static void Write([[maybe_unused]] WriteCursor& out, [[maybe_unused]] const Record& record) {
    (FieldCodec<Record, Declared>::Write(out, record.*Declared::Member), ...);
  }

  /// `record` holds its defaults, which stay wherever the container has no value. A record that fails its own check
  /// raises `base::DamagedRecordError`.
  static bool Read(ReadCursor& in, [[maybe_unused]] Record& record) {
    const ReadCursor::Nested nested(in);
    if (!in.Description()) {
      (FieldCodec<Record, Declared>::Read(in, record.*Declared::Member), ...);
      base::CheckRecord(record);
      return true;
    }
    if (in.IsOwnDescription()) {
      // The stored fields are the declared ones in their order, so none needs looking up.
      (TryReadField<Declared>(in, record, Declared::FieldIndex), ...);
      base::CheckRecord(record);
      return true;
    }
    const SerializationDescriptionClass* stored = in.Description()->GetClass(Attribute::ClassId);
    if (!stored) {
      ZorSerializer::CheckMissingDescription(in.Model(), typeid(Record));
      return false;
    }
    for (const SerializationDescriptionClassField& field : stored->Fields) {
      // `||` stops at the declared field that takes the index. A field that none takes must still
      // be skipped, or the next one would start at the wrong byte.
      const bool isKnown = (false || ... || TryReadField<Declared>(in, record, field.Index));
      if (!isKnown) ZorSerializer::SkipData(in, field);
    }
    base::CheckRecord(record);
    return true;
  }

 private:
  template <class Field>
  static bool TryReadField(ReadCursor& in, Record& record, std::uint8_t index) {
    if (index != Field::FieldIndex) return false;
    // Without the reset, values from the enclosing record's own initializer would remain in fields
    // that the container lacks.
    if constexpr (StoredRecord<FieldType<Record, Field>>) record.*Field::Member = FieldType<Record, Field>();
    FieldCodec<Record, Field>::Read(in, record.*Field::Member);
    return true;
  }
};

}  // namespace detail

template <StoredRecord Record>
struct ValueCodec<Record> : detail::RecordCodec<Record, typename Record::Schema> {};

}  // namespace tessaly::storage
