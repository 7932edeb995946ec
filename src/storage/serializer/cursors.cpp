#include "storage/serializer/cursors.h"

#include "base/errors.h"

namespace tessaly::storage {
namespace {

// Records without fields take no bytes, so a few full lists of them are allowed whatever the container's size.
constexpr std::size_t kFreeWork = 1 << 18;
constexpr std::size_t kWorkPerByte = 8;

}  // namespace

void WriteCursor::FailOutOfRange() {
  throw base::ArgumentOutOfRangeError("[Serializer] Write past the end of the buffer");
}

ReadCursor::ReadCursor(base::ByteView bytes, SerializerModel model)
    : _bytes(bytes), _model(model), _workLeft(kFreeWork + kWorkPerByte * bytes.size()) {}

void ReadCursor::FailOutOfRange() {
  throw base::ArgumentOutOfRangeError("[Serializer] Read past the end of the buffer");
}

void ReadCursor::FailTooComplex() {
  throw base::FormatError("[Serializer] Malformed container: nested too deeply, or more values than it has bytes for");
}

}  // namespace tessaly::storage
