/*
 * Starts an executable with its standard output tied to a pipe, and turns the lines it prints into
 * times since the launch. RecordUntil and CountDuring both take their lines through ReadLine, so a
 * line that one has consumed is gone for the other. The functions after the class read memory
 * figures from /proc and from the allocator.
 */
#include "support/program.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/errors.h"
#include "support/timing.h"

namespace tessaly::bench {
namespace {

constexpr double kMebibyte = 1 << 20;
// In milliseconds, for a whole call of RecordUntil and not for each line.
constexpr double kPatience = 30'000;

}  // namespace

Program::Program(const std::string& name, std::vector<std::string> arguments) {
  // Looks beside the running executable, whatever the working directory is.
  std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
  std::vector<char*> argv = {path.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int ends[2];
  // Close-on-exec keeps both ends out of the child; the copy that becomes its standard output does
  // not carry the flag.
  if (pipe2(ends, O_CLOEXEC) != 0) throw base::IoError("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  // Read before the spawn, so the times include the start of the process.
  _launchTime = WallNow();
  const int error = posix_spawn(&_id, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a writing end, the pipe would not report its end when the child exits.
  close(ends[1]);
  _output = ends[0];
  if (error == 0) return;
  // The destructor does not run when the constructor throws, so the pipe is closed here.
  close(_output);
  throw base::IoError("cannot start " + path);
}

Program::~Program() {
  kill(_id, SIGTERM);
  // Collects the ended child, which would otherwise stay as a zombie.
  waitpid(_id, nullptr, 0);
  close(_output);
}

double Program::Await(std::string_view word) {
  return RecordUntil(word).back().second;
}

std::vector<std::pair<std::string, double>> Program::RecordUntil(std::string_view word) {
  const double deadline = WallNow() + kPatience;
  std::vector<std::pair<std::string, double>> record;
  for (std::string line; !(line = ReadLine(deadline)).empty();) {
    // The moment follows the last space, so the words may contain spaces. With a launch at 5000,
    // "level shown 5120.5" becomes "level shown" and 120.5.
    const std::size_t end = line.rfind(' ');
    if (end == line.npos) throw base::Error("the program printed a line without its moment: " + line);
    record.emplace_back(line.substr(0, end), std::stod(line.substr(end + 1)) - _launchTime);
    if (line.starts_with(word)) return record;
  }
  throw base::Error("the program never reported " + std::string(word));
}

int Program::CountDuring(std::string_view word, double duration) {
  const double deadline = WallNow() + duration;
  int count = 0;
  for (std::string line; !(line = ReadLine(deadline)).empty();) count += line.starts_with(word);
  // ReadLine returns an empty line for the deadline and for the program's end alike; time left
  // over means the latter.
  if (WallNow() < deadline) throw base::Error("the program ended early");
  return count;
}

double Program::CpuTime() const {
  clockid_t clock;
  if (clock_getcpuclockid(_id, &clock) != 0) throw base::Error("the program has ended");
  return ReadClock(clock);
}

double Program::MainThreadCpuTime() const {
  // The first of the scheduler's figures for a thread: its time on a core, in nanoseconds.
  std::ifstream figures("/proc/" + std::to_string(_id) + "/task/" + std::to_string(_id) + "/schedstat");
  double nanoseconds = 0;
  if (!(figures >> nanoseconds)) throw base::Error("the program has ended");
  return nanoseconds / 1e6;
}

std::string Program::ReadLine(double deadline) {
  std::string line;
  while (!line.ends_with('\n')) {
    pollfd wanted{.fd = _output, .events = POLLIN};
    // Rounding up keeps poll from timing out before the deadline, and the floor of zero matters
    // because a negative timeout would wait without limit.
    const int wait = std::max(static_cast<int>(std::ceil(deadline - WallNow())), 0);
    char character = 0;
    // One byte at a time, so that whatever follows the newline stays in the pipe for the next
    // call.
    if (poll(&wanted, 1, wait) != 1 || read(_output, &character, 1) != 1) return {};
    line += character;
  }
  return line;
}

double ResidentMiB(pid_t process) {
  double totalPages = 0;
  double residentPages = 0;
  if (!(std::ifstream("/proc/" + std::to_string(process) + "/statm") >> totalPages >> residentPages)) {
    throw base::IoError("cannot read the memory of a process");
  }
  return residentPages * getpagesize() / kMebibyte;
}

double OwnResidentMiB(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string field; status >> field;) {
    if (double kibibytes = 0; field == "RssAnon:" && status >> kibibytes) return kibibytes / 1024;
  }
  throw base::IoError("cannot read the memory of a process");
}

double PeakMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string field; status >> field;) {
    if (double kibibytes = 0; field == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
  }
  throw base::IoError("cannot read the memory of the process");
}

double HeapMiB() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps directly are counted only in hblkhd, so both figures are needed.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMebibyte;
}

}  // namespace tessaly::bench
