#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/date_time.h"
#include "base/errors.h"

// Every change that the game makes on disk goes through here. Failures throw `FileError`. Any thread may call.

namespace tessaly::base {

using Path = std::filesystem::path;

/// Its message names the path and the system's reason.
class FileError : public IoError {
 public:
  FileError(std::string_view action, const Path& path, int code);

  /// The `errno` value.
  int Code() const { return _code; }
  bool IsNotFound() const;

 private:
  int _code;
};

/// These two never throw.
bool FileExists(const Path& path);
bool FolderExists(const Path& path);

std::int64_t FileSize(const Path& path);
DateTime LastWriteTimeUtc(const Path& path);
/// The bytes available on the volume that holds `path`, which need not exist yet.
std::int64_t FreeSpace(const Path& path);

Bytes ReadFile(const Path& path);
std::string ReadTextFile(const Path& path);
/// Nothing when the file is missing or unreadable.
std::optional<Bytes> TryReadFile(const Path& path);
/// Also nothing when it holds more than `maxBytes`, of which it reads no more than one byte past.
std::optional<Bytes> TryReadFile(const Path& path, std::size_t maxBytes);

/// A file's bytes mapped read-only rather than read: its pages come from the system's cache as they are touched and
/// may be dropped again, so that of a large file only what is read takes memory. The process dies when it reads past
/// the end of a file that another shortened meanwhile, so this suits shipped files, which are replaced whole.
class MappedFile {
 public:
  explicit MappedFile(const Path& path);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  ByteView View() const { return {_start, _size}; }
  /// Gives the pages read so far back to the system, which reads them from the file again when they are next read.
  void ReleasePages() const;

 private:
  const std::uint8_t* _start = nullptr;
  std::size_t _size = 0;
};

enum class Depth { TopOnly, Recursive };

/// Full paths in sorted order; none when the folder does not exist.
std::vector<Path> ListFiles(const Path& folder, Depth depth = Depth::TopOnly);
std::vector<Path> ListFolders(const Path& folder);

/// A file that is written piece by piece, without a buffer of its own. Its folder must exist.
class OutputFile {
 public:
  enum class Mode { Replace, Append };

  explicit OutputFile(Path path, Mode mode = Mode::Replace);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  void Write(ByteView bytes);
  /// Returns when what was written would survive a power cut.
  void Flush();

 private:
  Path _path;
  int _descriptor;
};

/// Creates or overwrites in place; the folder must exist. A failure may leave a part of the content.
void WriteFile(const Path& path, ByteView bytes);
void WriteFile(const Path& path, std::string_view text);

/// Creates the folders, writes and flushes a temporary file beside `path` (".NAME.tmp") and renames it. Whatever goes
/// wrong and whenever the process dies, the file is either the old one or the new one.
void ReplaceFile(const Path& path, ByteView bytes);
void ReplaceFile(const Path& path, std::string_view text);

void CreateFolders(const Path& folder);
/// Moves a file or a folder; a file at `to` is replaced.
void Rename(const Path& from, const Path& to);
/// Returns when the renames and removals in the folder would survive a power cut.
void FlushFolder(const Path& folder);
/// Both return false when there was nothing to remove. A folder goes with all that it holds.
bool RemoveFile(const Path& path);
bool RemoveFolder(const Path& folder);

enum class FileOperation { Read, Create, Write, Flush, Rename, Remove, CreateFolder };

/// The seam for tests: it is asked before each operation, on that operation's thread, and returns 0 to let it go ahead
/// or the `errno` value that it shall fail with. A write that fails this way leaves half of its bytes.
using FileFaultHook = std::function<int(FileOperation operation, const Path& path)>;
void SetFileFaultHook(FileFaultHook hook);

}  // namespace tessaly::base
