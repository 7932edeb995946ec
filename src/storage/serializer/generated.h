#pragma once

#include "storage/serializer/container_frame.h"
#include "storage/serializer/record_codec.h"

namespace tessaly::storage {

/// The values of one record without a container around them. schema.h shows how a record is declared.
template <class Record, SerializerModel Model>
class GeneratedClass {
  using Codec = ValueCodec<Record>;

 public:
  static constexpr std::uint8_t ClassId = Record::Schema::ClassId;

  static std::size_t GetSize(const Record& item) { return Codec::Size(item, Model); }

  /// The description of this class alone.
  static base::Bytes SerializeDescriptionClass() {
    base::Bytes bytes;
    Codec::DescribeClass(bytes);
    return bytes;
  }

  /// The descriptions of this class and of every class nested in it, once each.
  static const base::Bytes& SerializeDescriptionClasses() {
    static const base::Bytes bytes = [] {
      DescriptionBuilder builder;
      Codec::DescribeClasses(builder);
      return builder.bytes;
    }();
    return bytes;
  }

  static base::Bytes SerializeClass(const Record& item) {
    base::Bytes bytes(GetSize(item));
    WriteCursor out(bytes, Model);
    Codec::Write(out, item);
    return bytes;
  }

  /// In V1 the result is null when `description` lacks the class.
  static std::shared_ptr<Record> DeserializeClass(base::ByteView bytes, const SerializationDescription& description) {
    return Read(bytes, &description);
  }

  /// Only for values that were written with this very schema.
  static std::shared_ptr<Record> DeserializeClassUnsafe(base::ByteView bytes) { return Read(bytes, nullptr); }

 private:
  static std::shared_ptr<Record> Read(base::ByteView bytes, const SerializationDescription* description) {
    ReadCursor in(bytes, Model);
    in.SetDescription(description);
    std::shared_ptr<Record> item;
    ValueCodec<std::shared_ptr<Record>>::Read(in, item);
    return item;
  }
};

/// Turns a root record into a container and back. The `Safe` operations never raise: they answer false, leave their
/// result empty and pass the error on through `error`.
template <class Root, SerializerModel Model>
class GeneratedContainer {
 public:
  using Record = Root;
  using Pointer = std::shared_ptr<Record>;

  static base::Bytes SerializeContainer(const Record& item) { return Write(item); }
  static base::Bytes SerializeContainer(const Pointer& item) { return Write(item); }

  /// For a file that the game reads back: the container with its check.
  template <class Item>
  static base::Bytes SerializeStoredContainer(const Item& item) {
    base::Bytes bytes = Write(item);
    container_frame::AppendCheck(bytes);
    return bytes;
  }

  /// A container as it came, from a server or a package. In V1 the result is null when the container does not
  /// describe the root class. No check is looked for: bytes after the root's values are passed over, whatever they
  /// hold.
  static Pointer DeserializeContainer(base::ByteView bytes) { return Read(bytes); }

  /// A file that the game wrote with `SerializeStoredContainer`: its check must hold. A copy without one, as a version
  /// before the check wrote it, reads as it stands, even when its own last bytes happen to begin as a check does.
  static Pointer DeserializeStoredContainer(base::ByteView bytes) {
    const container_frame::StoredContainer stored = container_frame::WithoutCheck(bytes);
    std::size_t end = 0;
    Pointer item = Read(stored.bytes, &end);
    container_frame::ExpectEnd(stored, end);
    return item;
  }

  /// `item` is a record or a pointer to one.
  template <class Item>
  static bool SerializeContainerSafe(const Item& item, base::Bytes& bytes, std::exception_ptr* error = nullptr) {
    bytes.clear();
    return container_frame::RunGuarded(Model, error, [&] { bytes = SerializeContainer(item); });
  }

  template <class Item>
  static bool SerializeStoredContainerSafe(const Item& item, base::Bytes& bytes, std::exception_ptr* error = nullptr) {
    bytes.clear();
    return container_frame::RunGuarded(Model, error, [&] { bytes = SerializeStoredContainer(item); });
  }

  static bool DeserializeContainerSafe(base::ByteView bytes, Pointer& item, std::exception_ptr* error = nullptr) {
    item = nullptr;
    return container_frame::RunGuarded(Model, error, [&] { item = DeserializeContainer(bytes); });
  }

  static bool DeserializeStoredContainerSafe(base::ByteView bytes, Pointer& item, std::exception_ptr* error = nullptr) {
    item = nullptr;
    return container_frame::RunGuarded(Model, error, [&] { item = DeserializeStoredContainer(bytes); });
  }

 private:
  using Schema = typename Record::Schema;

  template <class Item>
  static base::Bytes Write(const Item& item) {
    const base::Bytes& description = GeneratedClass<Record, Model>::SerializeDescriptionClasses();
    const std::size_t contentLength = ValueCodec<Item>::Size(item, Model);
    base::Bytes bytes(container_frame::Size(description.size(), contentLength));
    WriteCursor out(bytes, Model);
    container_frame::WritePrefix(out, Schema::ContainerId, Schema::ContainerVersion, description, contentLength);
    SerializeContent(out, item);
    return bytes;
  }

  template <class Item>
  static void SerializeContent(WriteCursor& out, const Item& item) {
    out.PutNumber(Schema::ClassId);
    ValueCodec<Item>::Write(out, item);
  }

  /// `end`, unless null, is where the root's values ended.
  static Pointer Read(base::ByteView bytes, std::size_t* end = nullptr) {
    static const container_frame::OwnDescription own(GeneratedClass<Record, Model>::SerializeDescriptionClasses());
    ReadCursor in(bytes, Model);
    std::optional<SerializationDescription> stored;
    const SerializationDescription& classes = container_frame::ReadPrefix(in, own, stored);
    in.SetDescription(&classes, &classes == &own.classes);
    Pointer item = DeserializeContent(in);
    if (end) *end = in.Offset();
    return item;
  }

  static Pointer DeserializeContent(ReadCursor& in) {
    container_frame::ReadMarker(in, Schema::ClassId, typeid(Record));
    Pointer item;
    ValueCodec<Pointer>::Read(in, item);
    return item;
  }
};

}  // namespace tessaly::storage
