/*
 * Picks a codec for each supported C++ type at compile time and builds the larger codecs from
 * those of their parts. `DescribeType` and `DescribeClasses` produce the description, `Size` gives
 * the exact length for the buffer, and `Write` then fills it. `Size` and `Write` must therefore
 * agree for every type, or the write runs past the buffer or leaves bytes over. `Read` fills an
 * object that the caller supplies, and its answer lets `NullableCodec` turn absent values into
 * null.
 */
#pragma once

#include <algorithm>
#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/errors.h"
#include "storage/serializer/schema.h"
#include "storage/serializer/zor_serializer.h"

namespace tessaly::storage {

/// The description section in the making, and the classes that it holds so far.
struct DescriptionBuilder {
  // Class descriptions back to back, with no count in front; `DeserializeDescription` reads until
  // the section's length is used up.
  base::Bytes bytes;
  std::bitset<256> knownDescriptions;
};

/// How a `T` is described, sized, written and read. Provided for:
///
/// - `bool`, `std::uint8_t`, the 16-, 32- and 64-bit integers, `char16_t`, `float`, and enumerations over these;
/// - `std::string`, `std::vector`, and maps such as `base::OrderedMap`, for which absent is the same as empty;
/// - records with a `Schema`;
/// - `std::optional` and `std::shared_ptr` of a string, collection or record, where null is absent.
///
/// `Read` answers false when what it read is absent.
template <class T>
struct ValueCodec;

template <class T>
concept StoredRecord = requires {
  T::Schema::ClassId;
};

namespace detail {

// 0 marks a type that is no scalar; the real codes start at 200.
template <class T>
inline constexpr std::uint8_t kScalarCode = 0;
template <>
inline constexpr std::uint8_t kScalarCode<bool> = type_code::kBool;
template <>
inline constexpr std::uint8_t kScalarCode<std::uint8_t> = type_code::kByte;
template <>
inline constexpr std::uint8_t kScalarCode<std::int16_t> = type_code::kShort;
template <>
inline constexpr std::uint8_t kScalarCode<std::uint16_t> = type_code::kUShort;
template <>
inline constexpr std::uint8_t kScalarCode<std::int32_t> = type_code::kInt;
template <>
inline constexpr std::uint8_t kScalarCode<std::uint32_t> = type_code::kUInt;
template <>
inline constexpr std::uint8_t kScalarCode<std::int64_t> = type_code::kLong;
template <>
inline constexpr std::uint8_t kScalarCode<std::uint64_t> = type_code::kULong;
template <>
inline constexpr std::uint8_t kScalarCode<char16_t> = type_code::kChar;
template <>
inline constexpr std::uint8_t kScalarCode<float> = type_code::kFloat;
// An enumeration is stored as its underlying type, so changing that type changes the description
// and may change the width. One over `std::int8_t` gets 0 and is no scalar.
template <class T>
requires std::is_enum_v<T>
inline constexpr std::uint8_t kScalarCode<T> = kScalarCode<std::underlying_type_t<T>>;

template <class T>
concept Scalar = (kScalarCode<T> != 0);

template <class T>
concept Dictionary = requires {
  typename T::mapped_type;
};

// The width of the `std::uint16_t` that `SerializeCount` and `SerializeString` put in front.
inline constexpr std::size_t kCountSize = 2;

/// Arrays and lists differ only in their code.
template <class T, std::uint8_t Code>
struct SequenceCodec {
  using Item = ValueCodec<T>;
  static constexpr bool kIsBytes = std::is_same_v<T, std::uint8_t>;

  // The element's type follows the code, so a list of lists of `std::int32_t` gives 210, 210, 204.
  static void DescribeType(base::Bytes& out) {
    out.push_back(Code);
    Item::DescribeType(out);
  }
  static void DescribeClasses(DescriptionBuilder& out) { Item::DescribeClasses(out); }

  static std::size_t Size(const std::vector<T>& items, SerializerModel model) {
    // Three `std::int32_t` values take 2 + 3 * 4 = 14 bytes.
    if constexpr (Scalar<T>) return kCountSize + items.size() * sizeof(T);
    std::size_t size = kCountSize;
    for (const T& item : items) size += Item::Size(item, model);
    return size;
  }

  static void Write(WriteCursor& out, const std::vector<T>& items) {
    ZorSerializer::SerializeCount(out, items.size(), Code == type_code::kList ? "list" : kIsBytes ? "byte[]" : "array");
    if constexpr (kIsBytes) {
      out.Put(items);
    } else {
      for (const T& item : items) Item::Write(out, item);
    }
  }

  // The answer is false for an empty sequence, since null and empty have the same bytes.
  static bool Read(ReadCursor& in, std::vector<T>& items) {
    const std::size_t count = ZorSerializer::DeserializeCount(in);
    if constexpr (kIsBytes) {
      const base::ByteView bytes = in.Take(count);
      items.assign(bytes.begin(), bytes.end());
    } else {
      items.clear();
      // A stored count may claim more than the container holds, so the reservation is capped by
      // the bytes left. Elements that take no bytes can outnumber those, and the vector then grows
      // as usual.
      items.reserve(std::min(count, in.Remaining()));
      // Each element is read where it stays, as moving a short string costs as much as reading it.
      for (std::size_t i = 0; i < count; ++i) Item::Read(in, items.emplace_back());
    }
    return count != 0;
  }
};

/// `Holder` is an optional or a shared pointer around the `T` that `Inner` handles.
template <class Holder, class T, class Inner>
struct NullableCodec {
  static_assert(!Scalar<T>, "The format has no absent numbers");

  static void DescribeType(base::Bytes& out) { Inner::DescribeType(out); }
  static void DescribeClasses(DescriptionBuilder& out) { Inner::DescribeClasses(out); }

  // In V2 a null record already raises here, before the generated classes allocate a buffer.
  static std::size_t Size(const Holder& holder, SerializerModel model) {
    return holder ? Inner::Size(*holder, model) : Inner::Size(Substitute(model), model);
  }
  static void Write(WriteCursor& out, const Holder& holder) {
    holder ? Inner::Write(out, *holder) : Inner::Write(out, Substitute(out.Model()));
  }

  static bool Read(ReadCursor& in, Holder& holder) {
    if constexpr (std::is_same_v<Holder, std::optional<T>>) {
      holder.emplace();
    } else {
      holder = std::make_shared<T>();
    }
    // An optional that holds an empty string is written as the count 0 and comes back as null. A
    // record answers false only when V1 finds no description of its class, so a null record that
    // V1 wrote normally comes back holding defaults.
    if (!Inner::Read(in, *holder)) holder.reset();
    return static_cast<bool>(holder);
  }

  /// What is written in place of null.
  static T Substitute(SerializerModel model) {
    // Only records are checked; a null string or collection simply becomes an empty one.
    if constexpr (StoredRecord<T>) ZorSerializer::CheckNullLogic(model, typeid(T));
    return T{};
  }
};

/// The codec of an `ArrayField`.
template <class T>
struct ArrayCodec;
template <class T>
struct ArrayCodec<std::vector<T>> : SequenceCodec<T, type_code::kArray> {};
// The wrappers pass on to `ArrayCodec` rather than `ValueCodec`, so the vector inside keeps the
// array code 209.
template <class T>
struct ArrayCodec<std::optional<T>> : NullableCodec<std::optional<T>, T, ArrayCodec<T>> {};
template <class T>
struct ArrayCodec<std::shared_ptr<T>> : NullableCodec<std::shared_ptr<T>, T, ArrayCodec<T>> {};

}  // namespace detail

template <detail::Scalar T>
struct ValueCodec<T> {
  static void DescribeType(base::Bytes& out) { out.push_back(detail::kScalarCode<T>); }
  static void DescribeClasses(DescriptionBuilder&) {}
  static constexpr std::size_t Size(T, SerializerModel) { return sizeof(T); }
  static void Write(WriteCursor& out, T value) { out.PutNumber(value); }

  static bool Read(ReadCursor& in, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      // A `bool` must not be filled from arbitrary bytes, so the byte is compared: 1 is true,
      // while 0, 2 or 255 are false.
      value = in.TakeNumber<std::uint8_t>() == 1;
    } else {
      value = in.TakeNumber<T>();
    }
    return true;
  }
};

template <>
struct ValueCodec<std::string> {
  static void DescribeType(base::Bytes& out) { out.push_back(type_code::kString); }
  static void DescribeClasses(DescriptionBuilder&) {}
  static std::size_t Size(const std::string& text, SerializerModel) { return detail::kCountSize + text.size(); }
  static void Write(WriteCursor& out, const std::string& text) { ZorSerializer::SerializeString(out, text); }

  static bool Read(ReadCursor& in, std::string& text) {
    ZorSerializer::DeserializeString(in, text);
    return !text.empty();
  }
};

template <class T>
struct ValueCodec<std::vector<T>> : detail::SequenceCodec<T, type_code::kList> {};

template <class T>
struct ValueCodec<std::optional<T>> : detail::NullableCodec<std::optional<T>, T, ValueCodec<T>> {};

template <class T>
struct ValueCodec<std::shared_ptr<T>> : detail::NullableCodec<std::shared_ptr<T>, T, ValueCodec<T>> {};

template <detail::Dictionary Map>
struct ValueCodec<Map> {
  using Keys = ValueCodec<typename Map::key_type>;
  using Values = ValueCodec<typename Map::mapped_type>;

  static void DescribeType(base::Bytes& out) {
    out.push_back(type_code::kDictionary);
    Keys::DescribeType(out);
    Values::DescribeType(out);
  }
  static void DescribeClasses(DescriptionBuilder& out) { Values::DescribeClasses(out); }

  static std::size_t Size(const Map& map, SerializerModel model) {
    std::size_t size = detail::kCountSize;
    // Two entries of `std::uint8_t` to `std::int32_t` take 2 + 2 * (1 + 4) = 12 bytes.
    for (const auto& [key, value] : map) size += Keys::Size(key, model) + Values::Size(value, model);
    return size;
  }

  static void Write(WriteCursor& out, const Map& map) {
    ZorSerializer::SerializeCount(out, map.size(), "dictionary");
    for (const auto& [key, value] : map) {
      Keys::Write(out, key);
      Values::Write(out, value);
    }
  }

  static bool Read(ReadCursor& in, Map& map) {
    map.clear();
    for (std::size_t left = ZorSerializer::DeserializeCount(in); left != 0; --left) {
      typename Map::key_type key{};
      Keys::Read(in, key);
      // The key must be complete before it goes in, as the map finds its entry by it; the value is
      // then read where it stays. A repeated key raises instead of replacing the earlier value.
      const auto [entry, isNew] = map.try_emplace(key);
      if (!isNew) throw base::ArgumentError("[Serializer] A dictionary holds the same key twice");
      Values::Read(in, entry->second);
    }
    return !map.empty();
  }
};

}  // namespace tessaly::storage
