/*
 * Wraps POSIX calls and std::filesystem so that a failure becomes a FileError carrying the errno
 * value. Checked is the common path: given a FileOperation it first asks the fault hook, then
 * makes the call and repeats it when interrupted. AsSystemCall brings filesystem functions into
 * the same form. Whole-file reads share ReadAll, and ReplaceFile combines OutputFile and Rename,
 * under a lock, to swap content in one step.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>

#include "base/format.h"

namespace tessaly::base {
namespace {

namespace fs = std::filesystem;

std::mutex hookMutex;
std::shared_ptr<const FileFaultHook> faultHook;

int InjectedFault(FileOperation operation, const Path& path) {
  std::unique_lock lock(hookMutex);
  // Copied under the lock but called outside it, so the hook may call SetFileFaultHook without a
  // deadlock, and it stays alive if another thread replaces it meanwhile.
  const auto hook = faultHook;
  lock.unlock();
  return hook ? (*hook)(operation, path) : 0;
}

/// Makes a system call that returns -1 on failure.
template <class Call>
auto Checked(std::string_view action, const Path& path, Call call) {
  while (true) {
    const auto result = call();
    if (result != -1) return result;
    // EINTR means that a signal interrupted the call, which is then made again; any other code is
    // final.
    if (errno != EINTR) throw FileError(action, path, errno);
  }
}

template <class Call>
auto Checked(FileOperation operation, std::string_view action, const Path& path, Call call) {
  if (const int code = InjectedFault(operation, path)) throw FileError(action, path, code);
  return Checked(action, path, call);
}

/// Adapts a `std::filesystem` call that reports through an error code.
template <class Call>
auto AsSystemCall(Call call) {
  return [call] {
    std::error_code error;
    // Flags and unsigned counts become a signed number, so that -1 is left to mean failure, and
    // the code goes to errno, where Checked looks for it.
    const auto result = static_cast<std::int64_t>(call(error));
    errno = error.value();
    return error ? -1 : result;
  };
}

struct stat StatusOf(const Path& path) {
  struct stat status {};
  Checked("examine", path, [&] { return stat(path.c_str(), &status); });
  return status;
}

struct ScopedDescriptor {
  int value;
  ~ScopedDescriptor() { close(value); }
};

/// Stops once it holds more than `limit` bytes, so that an endless file such as a device ends too.
template <class Buffer>
Buffer ReadAll(const Path& path, std::size_t limit = std::numeric_limits<std::size_t>::max() - 1) {
  const ScopedDescriptor file{
      Checked(FileOperation::Read, "read", path, [&] { return open(path.c_str(), O_RDONLY | O_CLOEXEC); })};
  // Of the open file, which a rename or a removal since cannot take away. One byte more than expected, so that the
  // end is seen without growing.
  struct stat status {};
  Checked("examine", path, [&] { return fstat(file.value, &status); });
  // For a 100-byte file the buffer has 101 bytes: one read fills 100, the next finds the end. The
  // default limit is one below the maximum so that adding 1 cannot wrap.
  Buffer buffer(std::min(static_cast<std::size_t>(status.st_size), limit) + 1, 0);
  std::size_t size = 0;
  const auto readMore = [&] { return read(file.value, buffer.data() + size, buffer.size() - size); };
  while (const auto count = Checked("read", path, readMore)) {
    size += count;
    if (size > limit) break;
    // Reached when a file grows or reports too small a size: from size 0 the buffer goes from 1
    // byte to 4098. At limit + 1 bytes the break above comes first, since a read into no room
    // would return 0 and pass for the end.
    if (size == buffer.size()) buffer.resize(std::min(2 * size + 4096, limit + 1));
  }
  buffer.resize(size);
  return buffer;
}

template <class Iterator>
std::vector<Path> List(const Path& folder, bool (*isWanted)(const Path&)) {
  std::vector<Path> paths;
  if (!FolderExists(folder)) return paths;
  std::error_code error;
  for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
    if (isWanted(entry->path())) paths.push_back(entry->path());
  }
  // A failed increment makes the iterator the end, so the error must be looked at after the loop,
  // or a partial list would pass for a complete one.
  if (error) throw FileError("list", folder, error.value());
  std::ranges::sort(paths);
  return paths;
}

/// Two threads that replace one file would otherwise share its temporary file.
std::mutex& ReplacementMutex(const Path& path) {
  static std::array<std::mutex, 31> mutexes;
  // Different paths may share a mutex and then merely wait for each other. A thread must therefore
  // not hold two of them at once.
  return mutexes[fs::hash_value(path) % mutexes.size()];
}

}  // namespace

FileError::FileError(std::string_view action, const Path& path, int code)
    : IoError(Format("cannot {0} {1}: {2}", action, path.string(), std::generic_category().message(code))),
      _code(code) {}

bool FileError::IsNotFound() const {
  // ENOTDIR means that a parent in the path is not a folder, so nothing can exist below it.
  return _code == ENOENT || _code == ENOTDIR;
}

bool FileExists(const Path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool FolderExists(const Path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

std::int64_t FileSize(const Path& path) {
  return StatusOf(path).st_size;
}

DateTime LastWriteTimeUtc(const Path& path) {
  const timespec time = StatusOf(path).st_mtim;
  // A tick is 100 nanoseconds, so 1,500 ns adds 15 ticks.
  return DateTime::FromUnixSeconds(time.tv_sec).AddTicks(time.tv_nsec / 100);
}

std::int64_t FreeSpace(const Path& path) {
  // Made absolute first, so that a relative path has parents to climb. If only /data exists,
  // /data/a/b is measured at /data; the root has no relative part and ends the climb.
  Path folder = fs::absolute(path);
  while (!FolderExists(folder) && folder.has_relative_path()) folder = folder.parent_path();
  return Checked("measure", path, AsSystemCall([&](auto& error) { return fs::space(folder, error).available; }));
}

Bytes ReadFile(const Path& path) {
  return ReadAll<Bytes>(path);
}

std::string ReadTextFile(const Path& path) {
  return ReadAll<std::string>(path);
}

std::optional<Bytes> TryReadFile(const Path& path) {
  try {
    return ReadFile(path);
  } catch (const FileError&) {
    return {};
  }
}

std::optional<Bytes> TryReadFile(const Path& path, std::size_t maxBytes) {
  try {
    Bytes bytes = ReadAll<Bytes>(path, maxBytes);
    // With a maximum of 10, a file of 10 bytes is returned, while a longer one comes back as 11
    // bytes and is refused.
    if (bytes.size() <= maxBytes) return bytes;
  } catch (const FileError&) {
    // As much nothing as a file that is too long.
  }
  return {};
}

MappedFile::MappedFile(const Path& path) {
  const ScopedDescriptor file{
      Checked(FileOperation::Read, "read", path, [&] { return open(path.c_str(), O_RDONLY | O_CLOEXEC); })};
  struct stat status {};
  Checked("examine", path, [&] { return fstat(file.value, &status); });
  // A mapping of nothing is refused, and an empty view needs none. The mapping outlives the descriptor.
  if (status.st_size == 0) return;
  void* const start = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, file.value, 0);
  // mmap reports failure through this special pointer rather than the integer -1 that Checked
  // tests for.
  if (start == MAP_FAILED) throw FileError("map", path, errno);
  _start = static_cast<const std::uint8_t*>(start);
  _size = status.st_size;
}

void MappedFile::ReleasePages() const {
  // Advice only: should it fail, the pages stay, which costs memory and nothing else.
  if (_start) madvise(const_cast<std::uint8_t*>(_start), _size, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
  if (_start) munmap(const_cast<std::uint8_t*>(_start), _size);
}

std::vector<Path> ListFiles(const Path& folder, Depth depth) {
  return depth == Depth::Recursive ? List<fs::recursive_directory_iterator>(folder, FileExists)
                                   : List<fs::directory_iterator>(folder, FileExists);
}

std::vector<Path> ListFolders(const Path& folder) {
  return List<fs::directory_iterator>(folder, FolderExists);
}

OutputFile::OutputFile(Path path, Mode mode) : _path(std::move(path)) {
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC);
  // The process's umask narrows the permissions 0666 of a newly created file.
  _descriptor = Checked(FileOperation::Create, "create", _path, [&] { return open(_path.c_str(), flags, 0666); });
}

OutputFile::~OutputFile() {
  close(_descriptor);
}

void OutputFile::Write(ByteView bytes) {
  // Asked once for the whole Write, which is why the loop below uses the Checked without an
  // operation.
  const int fault = InjectedFault(FileOperation::Write, _path);
  // A faulted write of 10 bytes really leaves 5 before it throws, as a disk that fills up might.
  if (fault) bytes = bytes.first(bytes.size() / 2);
  while (!bytes.empty()) {
    // The system may take fewer bytes than offered, so the rest is offered again.
    bytes = bytes.subspan(Checked("write", _path, [&] { return write(_descriptor, bytes.data(), bytes.size()); }));
  }
  if (fault) throw FileError("write", _path, fault);
}

void OutputFile::Flush() {
  Checked(FileOperation::Flush, "flush", _path, [&] { return fdatasync(_descriptor); });
}

void WriteFile(const Path& path, ByteView bytes) {
  OutputFile(path).Write(bytes);
}

void WriteFile(const Path& path, std::string_view text) {
  WriteFile(path, AsBytes(text));
}

void ReplaceFile(const Path& path, ByteView bytes) {
  const std::lock_guard lock(ReplacementMutex(path));
  if (path.has_parent_path()) CreateFolders(path.parent_path());
  // Kept in the same folder because a rename cannot cross from one file system to another.
  const Path temporary = path.parent_path() / ("." + path.filename().string() + ".tmp");
  try {
    OutputFile file(temporary);
    file.Write(bytes);
    // Must come before the rename, or a power cut could leave the new name on content that never
    // reached the disk.
    file.Flush();
    // The folder is not flushed here; a caller that needs the rename itself to survive a power cut
    // follows with FlushFolder.
    Rename(temporary, path);
  } catch (const FileError&) {
    // Calls unlink directly, so that neither the hook nor a second failure can displace the error
    // being rethrown.
    unlink(temporary.c_str());
    throw;
  }
}

void ReplaceFile(const Path& path, std::string_view text) {
  ReplaceFile(path, AsBytes(text));
}

void CreateFolders(const Path& folder) {
  // With the folder in place, the hook is not asked either.
  if (FolderExists(folder)) return;
  Checked(FileOperation::CreateFolder, "create", folder,
          AsSystemCall([&](auto& error) { return fs::create_directories(folder, error); }));
}

void Rename(const Path& from, const Path& to) {
  Checked(FileOperation::Rename, "rename", from, [&] { return std::rename(from.c_str(), to.c_str()); });
}

void FlushFolder(const Path& folder) {
  const ScopedDescriptor opened{
      Checked("flush", folder, [&] { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); })};
  Checked(FileOperation::Flush, "flush", folder, [&] { return fsync(opened.value); });
}

bool RemoveFile(const Path& path) {
  try {
    Checked(FileOperation::Remove, "remove", path, [&] { return unlink(path.c_str()); });
    return true;
  } catch (const FileError& error) {
    if (error.IsNotFound()) return false;
    throw;
  }
}

bool RemoveFolder(const Path& folder) {
  // remove_all returns how many entries it removed, and a missing folder gives 0 without an error.
  return Checked(FileOperation::Remove, "remove", folder,
                 AsSystemCall([&](auto& error) { return fs::remove_all(folder, error); })) > 0;
}

void SetFileFaultHook(FileFaultHook hook) {
  const std::lock_guard lock(hookMutex);
  // An empty function is stored as a null pointer, so InjectedFault needs to test only the
  // pointer.
  faultHook = hook ? std::make_shared<const FileFaultHook>(std::move(hook)) : nullptr;
}

}  // namespace tessaly::base
