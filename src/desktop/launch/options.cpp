/*
 * Fills the device options from the command line. Each reader turns the text into a value and
 * answers whether there was one, so a refused value becomes the error message of `CommandLine`.
 * Options that are not given keep the defaults they had when the readers were added, and the help
 * texts quote those defaults.
 */
#include "desktop/launch/options.h"

#include <algorithm>
#include <cctype>

#include "base/errors.h"
#include "base/numbers.h"
#include "desktop/launch/command_line.h"
#include "engine/device/wall_clock.h"

namespace tessaly::desktop {
namespace {

// Accepts a code of two or three characters, alone or followed by further parts: pt_BR becomes
// pt-BR, and en has no hyphen, so its whole length of 2 is taken. english is refused for its
// length and en_US.UTF-8 for its dot.
std::optional<std::string> ReadLanguage(std::string tag) {
  std::ranges::replace(tag, '_', '-');
  const std::size_t codeLength = std::min(tag.find('-'), tag.size());
  // The parameter is an unsigned char because `std::isalnum` is undefined for negative values.
  const bool isPlain = std::ranges::all_of(tag, [](unsigned char c) { return std::isalnum(c) || c == '-'; });
  return isPlain && (codeLength == 2 || codeLength == 3) ? std::optional(tag) : std::nullopt;
}

// Text that is no time and a time out of range both give nothing, so one message has to cover
// both.
std::optional<engine::Clock::WallTime> ReadTime(const std::string& text) {
  const auto time = base::DateTime::Parse(text);
  try {
    if (time) return engine::WallClock::ToWallTime(*time);
  } catch (const base::ArgumentOutOfRangeError&) {
    // The caller's message names the range.
  }
  return std::nullopt;
}

}  // namespace

void Options::AddTo(CommandLine& commandLine) {
  commandLine.AddOption("--data-dir", "DIR", "Where saves and downloads go (default: " + dataFolder.string() + ")",
                        "a folder", [this](const std::string& value) {
                          // Made absolute at once, so that a later change of the working directory
                          // cannot move the folder. An empty value leaves the default as it was.
                          if (!value.empty()) dataFolder = std::filesystem::absolute(value);
                          return !value.empty();
                        });
  commandLine.AddOption("--language", "CODE", "The device's language (default: the system's)",
                        "a code such as en or pt-BR",
                        [this](const std::string& value) { return (language = ReadLanguage(value)).has_value(); });
  AddSeedTo(commandLine);
  commandLine.AddOption("--now", "ISO-8601", "Start the wall clock at this moment",
                        "a moment in the years 1970 to 2199, such as 2026-06-15T12:00:00Z",
                        [this](const std::string& value) { return (now = ReadTime(value)).has_value(); });
}

void Options::AddSeedTo(CommandLine& commandLine) {
  // A seed of 0 is a seed like the others; only an absent one leaves the choice to the program.
  commandLine.AddOption("--seed", "N", "Make the random numbers the same in every run", "a whole number from 0 up",
                        [this](const std::string& value) { return (seed = base::ParseUInt64(value)).has_value(); });
}

void Options::AddDeviceTo(CommandLine& commandLine) {
  std::string names;
  for (const engine::DeviceProfile& profile : engine::DeviceProfile::All()) {
    names += (names.empty() ? "" : ", ") + profile.name;
  }
  commandLine.AddOption("--device", "NAME", "One of " + names + " (default: " + device.name + ")", "one of " + names,
                        [this](const std::string& value) {
                          const auto found = engine::DeviceProfile::Find(value);
                          // Assigned only when found, as an unknown name has no profile to copy.
                          if (found) device = *found;
                          return found.has_value();
                        });
}

}  // namespace tessaly::desktop
