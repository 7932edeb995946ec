#pragma once

#include <string>
#include <string_view>

#include "core/logging/z_log.h"

namespace tessaly::daily_challenge {

/// The module's log lines, tagged "[dailychallenge]"; the logging facility decides whether they are written.
struct Logs {
  static constexpr std::string_view kTag = "[dailychallenge]";

  static bool IsLog() { return core::ZLog::IsLog(kTag); }
};

/// Rich-text markup around a text, for the module's log lines.
struct DebugStringExtension {
  static std::string Red(std::string_view text) { return Colored(text, "red"); }
  static std::string Green(std::string_view text) { return Colored(text, "green"); }
  static std::string Yellow(std::string_view text) { return Colored(text, "yellow"); }
  static std::string Blue(std::string_view text) { return Colored(text, "blue"); }
  static std::string Pink(std::string_view text) { return Colored(text, "magenta"); }
  static std::string Orange(std::string_view text) { return Colored(text, "orange"); }
  static std::string Bold(std::string_view text) { return "<b>" + std::string(text) + "</b>"; }

 private:
  static std::string Colored(std::string_view text, std::string_view colour) {
    return "<color=" + std::string(colour) + ">" + std::string(text) + "</color>";
  }
};

}  // namespace tessaly::daily_challenge
