#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tessaly::bench {

/// The resident pages of one mapped file, or of all anonymous memory, summed over its mappings.
struct MappedPages {
  /// The file's name without its folder; "the program" for the process's own executable, whichever it is, and
  /// "anonymous" for the heap, stacks and the driver's own mappings.
  std::string name;
  double residentMiB = 0;
  /// What this process alone holds of it: its code and data pages that the loader relocated, or that it wrote.
  double privateMiB = 0;
};

/// Each mapping of the process as the kernel counts it, the largest resident first.
std::vector<MappedPages> ResidentByMapping(pid_t process);

/// The resident pages of `name` in `pages`, or zero where it is not mapped.
double ResidentOf(const std::vector<MappedPages>& pages, const std::string& name);

}  // namespace tessaly::bench
