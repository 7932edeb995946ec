#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace tessaly::core {

using ZorLogDelegate = std::function<void(std::string_view message)>;
using ZorLogExceptionDelegate = std::function<void(const std::exception&)>;

/// The entry points of the development log, which is silent in this build.
class ZDebug {
 public:
  static constexpr std::string_view DevLog = "DEV_LOG";
  static constexpr std::string_view ErrorLog = "ERROR_LOG";

  static void Log(std::string_view /*message*/) {}
  static void LogWarning(std::string_view /*message*/) {}
  static void LogError(std::string_view /*message*/) {}
  static void LogException(const std::exception&) {}
  static void LogD(std::string_view /*tag*/, std::string_view /*message*/) {}
  static void LogW(std::string_view /*tag*/, std::string_view /*message*/) {}
  static void LogE(std::string_view /*tag*/, std::string_view /*message*/) {}
};

}  // namespace tessaly::core
