/*
 * Reads a source file, and packs its number and a line into one 32-bit origin that can be taken
 * apart again.
 */
#include "content/project/source.h"

#include <algorithm>

#include "base/files.h"
#include "content/documents/yaml.h"

namespace tessaly::content {
namespace {

// Leaves 14 bits for the source number, enough for 16383 sources.
constexpr int kLineBits = 18;
constexpr int kLastLine = (1 << kLineBits) - 1;

}  // namespace

std::string Source::Read() const {
  return base::ReadTextFile(file);
}

base::Value Source::ReadYaml() const {
  return ParseYaml(Read(), Origin());
}

std::uint32_t Source::Origin(int line) const {
  return number << kLineBits | std::min(line, kLastLine);
}

void Source::Fail(int line, const std::string& message) const {
  throw base::ValueError(message, Origin(line));
}

std::uint32_t SourceNumberOf(std::uint32_t origin) {
  return origin >> kLineBits;
}

int LineOf(std::uint32_t origin) {
  return static_cast<int>(origin & kLastLine);
}

}  // namespace tessaly::content
