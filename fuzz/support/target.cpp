#include "fuzz/support/target.h"

#include <sanitizer/common_interface_defs.h>

#include <cstdlib>

#include "base/files.h"
#include "base/format.h"
#include "engine/scene/log.h"

namespace tessaly::fuzz {
namespace {

/// The frame loop logs what a callback throws and goes on, which would hide a fault from the fuzzer.
void CheckLogEntry(const engine::LogEntry& entry) {
  if (entry.level != engine::LogLevel::Exception) return;
  for (const std::string_view refusal : {"FormatError", "ValueError", "IoError", "FileError"}) {
    if (entry.message.starts_with(refusal)) return;
  }
  Check(false, "only refusals are logged, but " + entry.origin + " logged " + entry.message);
}

void WriteSeeds(const base::Path& folder) {
  base::CreateFolders(folder);
  int number = 0;
  for (const base::Bytes& seed : MakeSeeds()) base::WriteFile(folder / base::Format("seed-{0}", ++number), seed);
}

}  // namespace

void Check(bool holds, std::string_view claim, std::source_location where) {
  if (holds) return;
  // Standard error is closed during a run, to silence the readers' warnings. The sanitizer's channel stays open.
  __sanitizer_report_error_summary(
      base::Format("{0}:{1}: it does not hold that {2}", where.file_name(), where.line(), claim).c_str());
  std::abort();
}

std::size_t TakeChoice(base::ByteView& input, std::size_t count) {
  if (input.empty()) return 0;
  const std::size_t choice = input.front() % count;
  input = input.subspan(1);
  return choice;
}

base::Bytes WithChoice(std::size_t choice, base::ByteView rest) {
  base::Bytes input{static_cast<std::uint8_t>(choice)};
  input.insert(input.end(), rest.begin(), rest.end());
  return input;
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  engine::Log::AddListener(CheckLogEntry);
  if (const char* folder = std::getenv("TESSALY_FUZZ_SEEDS")) WriteSeeds(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    Fuzz({data, size});
  } catch (const std::exception& error) {
    Check(false, "nothing is thrown, but got " + base::DescribeError(error));
  }
  return 0;
}

}  // namespace tessaly::fuzz
