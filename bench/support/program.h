#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly::bench {

/// One of `bench/programs`, running in a process of its own until this is destroyed. Such a program prints a line for
/// each thing that happens to it: a word, and the `WallNow` of that moment.
class Program {
 public:
  static constexpr char kBare[] = "tessaly-bench-bare";
  static constexpr char kGame[] = "tessaly-bench-game";

  Program(const std::string& name, std::vector<std::string> arguments = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  /// Waits for the next line with that word, and returns how long after the launch it was printed. Throws when the
  /// program ends or falls silent first.
  double Await(std::string_view word);
  /// Every line up to the next with that word, that one included: each as its words and how long after the launch it
  /// was printed. Throws as `Await` does.
  std::vector<std::pair<std::string, double>> RecordUntil(std::string_view word);
  /// How many lines with that word arrive in the next `duration` milliseconds.
  int CountDuring(std::string_view word, double duration);

  /// Of all its threads, in milliseconds.
  double CpuTime() const;
  /// Of its main thread alone, in milliseconds.
  double MainThreadCpuTime() const;
  pid_t Id() const { return _id; }

 private:
  /// Empty at the deadline and at the program's end.
  std::string ReadLine(double deadline);

  pid_t _id = 0;
  int _output = -1;
  double _launchTime = 0;
};

/// The memory that a process holds in RAM, its share of libraries counted in full.
double ResidentMiB(pid_t process);
/// The part of that which is the process's own: its heap, stacks and the driver's copies of its textures, what a leak
/// grows. Unlike the pages of its libraries, which the kernel drops when the machine runs short of memory and reads
/// again when next they run, these move only with what the process allocates.
double OwnResidentMiB(pid_t process);
/// The most that this process has held resident since it started.
double PeakMiB();
/// What this process has allocated and not freed.
double HeapMiB();

}  // namespace tessaly::bench
