/*
 * Runs a child program with files in memory as its standard streams. RunFilter writes the input
 * beforehand, waits for the child to end, and only then reads what it wrote.
 */
#include "content/pictures/filter_program.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/strings.h"

namespace tessaly::content {
namespace {

/// Stands in for a pipe. It never fills up, so nobody has to read while the program runs.
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view contents = {}) : _descriptor(memfd_create("filter", MFD_CLOEXEC)) {
    // pwrite leaves the file position at 0, where the child starts reading. It also fails on a
    // descriptor of -1, so this check covers memfd_create too.
    if (pwrite(_descriptor, contents.data(), contents.size(), 0) != std::ssize(contents)) {
      throw base::IoError("cannot make a file in memory");
    }
  }
  MemoryFile(const MemoryFile&) = delete;
  ~MemoryFile() { close(_descriptor); }

  int Descriptor() const { return _descriptor; }

  std::string Contents() const {
    std::string contents(lseek(_descriptor, 0, SEEK_END), '\0');
    if (pread(_descriptor, contents.data(), contents.size(), 0) != std::ssize(contents)) {
      throw base::IoError("cannot read a file in memory");
    }
    return contents;
  }

 private:
  int _descriptor;
};

}  // namespace

std::string RunFilter(std::vector<std::string> arguments, std::string_view input) {
  const MemoryFile in(input), out, errors;
  std::vector<char*> argv;
  // The pointers lead into `arguments`, which must stay unchanged until the spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates lose the close-on-exec flag and stay open in the child; the originals close
  // there, as they do in children that other threads start.
  posix_spawn_file_actions_adddup2(&actions, in.Descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.Descriptor(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors.Descriptor(), STDERR_FILENO);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure) throw base::IoError("cannot run " + arguments[0] + "; install what packages.txt lists");

  int status = 0;
  // Nonzero covers a failing exit code as well as death by a signal.
  if (waitpid(child, &status, 0) != child || status != 0) {
    throw base::Error(arguments[0] + " failed: " + std::string(base::Trim(errors.Contents())));
  }
  return out.Contents();
}

}  // namespace tessaly::content
