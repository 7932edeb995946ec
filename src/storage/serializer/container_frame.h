#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <typeinfo>

#include "storage/serializer/cursors.h"

/// What surrounds the root record in a container, kept out of the templates so that it is compiled once.
namespace tessaly::storage::container_frame {

/// The size of a whole container.
std::size_t Size(std::size_t descriptionLength, std::size_t contentLength);

/// Writes everything before the root marker.
void WritePrefix(WriteCursor& out, std::uint16_t containerId, std::uint16_t containerVersion,
                 base::ByteView description, std::size_t contentLength);

/// A root record's description, as its writer writes it and as a reader holds it, made once for each root.
struct OwnDescription {
  /// `written` must outlive this.
  explicit OwnDescription(base::ByteView written);

  base::ByteView bytes;
  SerializationDescription classes;
  /// The work that reading `bytes` takes from a cursor.
  std::size_t work = 0;
};

/// Reads everything before the root marker, and answers the classes that the records are read against. A container
/// whose description is `own`'s byte for byte, as every one that this version wrote, answers `own.classes` and is not
/// parsed again; any other description is parsed into `stored`, which must outlive the reads.
const SerializationDescription& ReadPrefix(ReadCursor& in, const OwnDescription& own,
                                           std::optional<SerializationDescription>& stored);

/// Reads the root marker, and raises `FormatError` unless it is `classId`.
void ReadMarker(ReadCursor& in, std::uint8_t classId, const std::type_info& root);

/// A stored container may end with a check: four bytes "\xC7CRC", then the CRC-32 of every byte before them. Readers of
/// an older version pass over it as over any bytes after the root's values. Only the game's own files carry one: a
/// container from a server or a package is read without looking for it, since its last bytes may be anything.
constexpr std::size_t kCheckSize = 8;
void AppendCheck(base::Bytes& bytes);

/// What of a stored file is the container, and how it must read.
struct StoredContainer {
  base::ByteView bytes;
  /// The last eight bytes begin as a check does but fail it, and the header counts them in the container: a version
  /// before the check may have written them as values of its own. The container then reads only when its values end
  /// exactly with its bytes, as they did in such a file, and never where a check's place follows them.
  bool mustEndWithValues = false;
};
/// The container without its check, or whole when it has none, as an older version wrote it. Raises `FormatError`
/// when the check does not hold and the header leaves no room for the bytes to be values.
StoredContainer WithoutCheck(base::ByteView bytes);
/// Raises `FormatError` unless `end`, where the root's values ended, is the end of `stored`'s bytes, when it must be.
void ExpectEnd(const StoredContainer& stored, std::size_t end);

/// Runs `operation`. An error gives false, goes to `error` unless that is null, and in V1 is reported.
bool RunGuarded(SerializerModel model, std::exception_ptr* error, const std::function<void()>& operation);

}  // namespace tessaly::storage::container_frame
