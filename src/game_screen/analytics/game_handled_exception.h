#pragma once

#include <string>

namespace tessaly::game_screen {

namespace GameHandledExceptionConstants {
inline constexpr char EventName[] = "game_handled_exception";
inline constexpr char Module[] = "module";
inline constexpr char Version[] = "version";
inline constexpr char Source[] = "source";
inline constexpr char Reason[] = "reason";
inline constexpr char Object[] = "object";
inline constexpr char Message[] = "message";
}  // namespace GameHandledExceptionConstants

namespace GameHandledExceptionModuleType {
inline constexpr char Game[] = "game";
}

namespace GameHandledExceptionReasonType {
inline constexpr char NoData[] = "no_data";
inline constexpr char InvalidValue[] = "invalid_value";
inline constexpr char ParseError[] = "parse_error";
inline constexpr char NoFile[] = "no_file";
inline constexpr char ReadException[] = "read_exception";
inline constexpr char WriteException[] = "write_exception";
inline constexpr char DownloadError[] = "download_error";
}  // namespace GameHandledExceptionReasonType

struct GameHandledExceptionData {
  /// Not sent: the module is always the game.
  std::string Module = {};
  std::string Version = {};
  std::string Source = {};
  std::string Reason = {};
  std::string ObjectName = {};
  std::string Message = {};
};

/// Reports a failure that the game survived, leaving out the optional parts that are empty.
struct GameHandledException {
  static void Send(const GameHandledExceptionData& data);
};

}  // namespace tessaly::game_screen
