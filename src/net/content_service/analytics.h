#pragma once

#include <string_view>

#include "base/enum_names.h"
#include "net/handled_exception.h"

namespace tessaly::net::zvcs {

enum class GameHandledException { no_data, invalid_value, parse_error, no_file, read_exception, write_exception };
TESSALY_ENUM_NAMES(GameHandledException, no_data, invalid_value, parse_error, no_file, read_exception, write_exception)

struct Analytics {
  /// Reports a failure that the content service has absorbed. Any thread.
  static void SendGameHandledException(GameHandledException reason, std::string_view obj, std::string_view message) {
    SendHandledException("zvcs", "1.1.2", "zvcs", base::EnumName(reason), obj, message);
  }
};

}  // namespace tessaly::net::zvcs
