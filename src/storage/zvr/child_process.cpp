/*
 * Starts a program through posix_spawn with its standard output sent into a pipe, drains the pipe
 * to its end, and then collects the exit status. The call blocks until the child is done.
 */
#include "storage/zvr/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "base/files.h"

namespace tessaly::storage {
namespace {

/// Gives 0, or the reason why the program did not start.
int Spawn(pid_t& child, std::vector<std::string>& commandLine, int output) {
  std::vector<char*> argv;
  for (std::string& argument : commandLine) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Both pipe ends close on exec, but the duplicate on standard output does not, so the child
  // keeps just that one.
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

std::string ReadToEnd(int descriptor) {
  std::string text;
  std::array<char, 4096> buffer;
  while (const ssize_t count = TEMP_FAILURE_RETRY(::read(descriptor, buffer.data(), buffer.size()))) {
    if (count < 0) break;
    text.append(buffer.data(), count);
  }
  return text;
}

}  // namespace

ChildOutcome RunChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments) {
  // The path becomes the first argument, which is also what `Spawn` starts; PATH is not searched.
  arguments.insert(arguments.begin(), program);
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw base::FileError("start", program, errno);
  pid_t child = 0;
  const int error = Spawn(child, arguments, ends[1]);
  ::close(ends[1]);
  // Read before waiting: a child that has filled the pipe does not exit.
  std::string output = ReadToEnd(ends[0]);
  ::close(ends[0]);
  // Checked after both ends are closed, so a failed start leaks no descriptor.
  if (error != 0) throw base::FileError("start", program, error);

  int status = 0;
  // A child ended by a signal counts as failed, whatever it printed.
  const bool hasEnded = TEMP_FAILURE_RETRY(::waitpid(child, &status, 0)) == child;
  return {hasEnded && WIFEXITED(status) && WEXITSTATUS(status) == 0, std::move(output)};
}

}  // namespace tessaly::storage
