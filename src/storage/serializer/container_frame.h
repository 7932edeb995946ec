#pragma once

#include <exception>
#include <functional>
#include <typeinfo>

#include "storage/serializer/cursors.h"

/// What surrounds the root record in a container, kept out of the templates so that it is compiled once.
namespace tessaly::storage::container_frame {

/// The size of a whole container.
std::size_t Size(std::size_t descriptionLength, std::size_t contentLength);

/// Writes everything before the root marker.
void WritePrefix(WriteCursor& out, std::uint16_t containerId, std::uint16_t containerVersion,
                 base::ByteView description, std::size_t contentLength);

/// Reads everything before the root marker.
SerializationDescription ReadPrefix(ReadCursor& in);

/// Reads the root marker, and raises `FormatError` unless it is `classId`.
void ReadMarker(ReadCursor& in, std::uint8_t classId, const std::type_info& root);

/// Runs `operation`. An error gives false, goes to `error` unless that is null, and in V1 is reported.
bool RunGuarded(SerializerModel model, std::exception_ptr* error, const std::function<void()>& operation);

}  // namespace tessaly::storage::container_frame
