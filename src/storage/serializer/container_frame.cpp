/*
 * Builds and reads what surrounds a root record: a version byte, the header, the description, a
 * one-byte marker, then the content and an optional eight-byte check. A writer calls
 * `WritePrefix`, adds the marker and the content itself, and may call `AppendCheck` last. A reader
 * of a stored file calls `WithoutCheck`, `ReadPrefix` and `ReadMarker`, reads the values, and
 * passes the place where they ended to `ExpectEnd`.
 */
#include "storage/serializer/container_frame.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "storage/crypto/crc.h"
#include "storage/serializer/zor_serializer.h"

namespace tessaly::storage::container_frame {

std::size_t Size(std::size_t descriptionLength, std::size_t contentLength) {
  constexpr std::size_t kMarkerSize = 1;
  return ZorSerializer::kDescriptionPointer + descriptionLength + kMarkerSize + contentLength;
}

void WritePrefix(WriteCursor& out, std::uint16_t containerId, std::uint16_t containerVersion,
                 base::ByteView description, std::size_t contentLength) {
  // `ContentPointer` gives the marker's place, while `ContentLength` leaves the marker out. The
  // description's length is kept in 16 bits, so it may be at most 65,535 bytes.
  const SerializationHeader header{
      .PayloadType = containerId,
      .PayloadVersion = containerVersion,
      .DescriptionPointer = ZorSerializer::kDescriptionPointer,
      .DescriptionLength = static_cast<std::uint16_t>(description.size()),
      .ContentPointer = static_cast<std::uint32_t>(ZorSerializer::kDescriptionPointer + description.size()),
      .ContentLength = static_cast<std::uint32_t>(contentLength)};
  out.PutNumber(ZorSerializer::kFormatVersion);
  ZorSerializer::SerializeHeader(out, header);
  out.Put(description);
}

OwnDescription::OwnDescription(base::ByteView written) : bytes(written) {
  ReadCursor in(written, SerializerModel::V2);
  // The difference is what parsing costs a cursor, kept so that `ReadPrefix` can charge it without
  // parsing.
  const std::size_t workBefore = in.WorkLeft();
  classes = ZorSerializer::DeserializeDescription(in, written.size());
  work = workBefore - in.WorkLeft();
}

const SerializationDescription& ReadPrefix(ReadCursor& in, const OwnDescription& own,
                                           std::optional<SerializationDescription>& stored) {
  if (const auto version = in.TakeNumber<std::uint8_t>(); version != ZorSerializer::kFormatVersion) {
    throw base::FormatError(fmt::format("[Serializer] Required version not equal to supported. required {}", version));
  }
  const SerializationHeader header = ZorSerializer::DeserializeHeader(in);
  // Equal lengths are required because a longer description could begin with the same bytes, which
  // would leave the cursor in its middle.
  if (header.DescriptionLength == own.bytes.size() && in.SkipIfNext(own.bytes)) {
    // Charged as if parsed, so the work left does not depend on which way was taken.
    in.CountWork(own.work);
    return own.classes;
  }
  return stored.emplace(ZorSerializer::DeserializeDescription(in, header.DescriptionLength));
}

void ReadMarker(ReadCursor& in, std::uint8_t classId, const std::type_info& root) {
  if (const auto marker = in.TakeNumber<std::uint8_t>(); marker != classId) {
    throw base::FormatError(fmt::format("{}GeneratedContainer. DeserializeContent. wrong marker. has: {}, wait: {}",
                                        base::TypeName(root), marker, classId));
  }
}

namespace {

constexpr std::array<std::uint8_t, 4> kCheckMark = {0xC7, 'C', 'R', 'C'};

}  // namespace

void AppendCheck(base::Bytes& bytes) {
  // Taken before the mark is added, so that it covers the container alone. The lowest byte goes
  // first: 0x12345678 is appended as 78 56 34 12.
  const std::uint32_t crc = CrcCalculator::GetCrc(bytes);
  bytes.insert(bytes.end(), kCheckMark.begin(), kCheckMark.end());
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(crc >> shift));
}

namespace {

constexpr std::string_view kCheckFails = "The container fails its check";

/// Whether the header counts every byte of `bytes` in the container.
bool SpansAll(base::ByteView bytes) {
  try {
    ReadCursor in(bytes, SerializerModel::V2);
    // The format version comes before the header.
    in.Skip(1);
    const SerializationHeader header = ZorSerializer::DeserializeHeader(in);
    return Size(header.DescriptionLength, header.ContentLength) == bytes.size();
  } catch (const base::Error&) {
    return false;
  }
}

}  // namespace

StoredContainer WithoutCheck(base::ByteView bytes) {
  if (bytes.size() < kCheckSize) return {bytes};
  const base::ByteView body = bytes.first(bytes.size() - kCheckSize);
  const base::ByteView check = bytes.last(kCheckSize);
  if (!std::equal(kCheckMark.begin(), kCheckMark.end(), check.begin())) return {bytes};
  std::uint32_t stored = 0;
  for (int i = 0; i < 4; ++i) stored |= static_cast<std::uint32_t>(check[kCheckMark.size() + i]) << (8 * i);
  // The mark alone proves nothing, since values may happen to hold those four bytes. A matching
  // sum makes it a check; failing that, a header that counts all the bytes makes them possible
  // values; with neither, the container is refused.
  if (stored == CrcCalculator::GetCrc(body)) return {body};
  if (SpansAll(bytes)) return {bytes, /*mustEndWithValues=*/true};
  throw base::FormatError(std::string(kCheckFails));
}

// Does nothing for a container whose check held or that carried no mark.
void ExpectEnd(const StoredContainer& stored, std::size_t end) {
  if (stored.mustEndWithValues && end != stored.bytes.size()) throw base::FormatError(std::string(kCheckFails));
}

bool RunGuarded(SerializerModel model, std::exception_ptr* error, const std::function<void()>& operation) {
  // Cleared first, so that success leaves no error of an earlier run.
  if (error) *error = nullptr;
  try {
    operation();
    return true;
  } catch (const std::exception& caught) {
    if (error) *error = std::current_exception();
    if (model == SerializerModel::V1) ZorSerializer::LogException(caught);
    return false;
  }
}

}  // namespace tessaly::storage::container_frame
