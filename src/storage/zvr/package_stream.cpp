/*
 * Reads package bytes through a position kept in the base class. `Read` cuts each request to what
 * remains, so the `ReadAt` of the memory and file streams gets only ranges inside the length.
 */
#include "storage/zvr/package_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "base/errors.h"

namespace tessaly::storage {

std::size_t PackageStream::Read(std::span<std::uint8_t> buffer) {
  const std::size_t count = std::min<std::uint64_t>(buffer.size(), Remaining());
  // With the position past the end the count is 0, and `ReadAt` must not be given such a position.
  // An error in it leaves the position unmoved.
  if (count != 0) ReadAt(_position, buffer.first(count));
  _position += count;
  return count;
}

void MemoryPackageStream::ReadAt(std::uint64_t position, std::span<std::uint8_t> buffer) {
  std::ranges::copy(_bytes.subspan(position, buffer.size()), buffer.begin());
}

FilePackageStream::FilePackageStream(const std::filesystem::path& path)
    : _descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (_descriptor < 0)
    throw base::IoError("Cannot open " + path.string() + ": " + std::system_category().message(errno));
  struct stat status {};
  // A directory can be opened for reading too, so the type is checked. The destructor does not run
  // when a constructor raises, hence the close here.
  if (::fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(_descriptor);
    throw base::IoError("Cannot open " + path.string() + ": not a file");
  }
  _length = status.st_size;
}

FilePackageStream::~FilePackageStream() {
  ::close(_descriptor);
}

void FilePackageStream::ReadAt(std::uint64_t position, std::span<std::uint8_t> buffer) {
  // One pread may give fewer bytes than asked for, so the rest is requested until the buffer is
  // full.
  while (!buffer.empty()) {
    const ssize_t count = ::pread(_descriptor, buffer.data(), buffer.size(), static_cast<off_t>(position));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw base::IoError("Cannot read the file: " + std::system_category().message(errno));
    // Without this, a file that shrank after its length was taken would keep the loop running
    // forever.
    if (count == 0) throw base::IoError("The file was cut short while it was being read");
    position += count;
    buffer = buffer.subspan(count);
  }
}

}  // namespace tessaly::storage
