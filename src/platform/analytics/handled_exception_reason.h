#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/enum_names.h"

namespace tessaly::platform {

/// Reports carry the member's name.
enum class HandledExceptionReason {
  no_data,
  invalid_value,
  parse_error,
  no_file,
  read_exception,
  write_exception,
  download_error
};
TESSALY_ENUM_NAMES(HandledExceptionReason, no_data, invalid_value, parse_error, no_file, read_exception,
                   write_exception, download_error)

using GameHandledReason = HandledExceptionReason;

/// The reason of a report: a member of an enumeration, or a module's own text.
struct ReasonText {
  std::string text;

  ReasonText(std::string reason) : text(std::move(reason)) {}
  ReasonText(std::string_view reason) : text(reason) {}
  ReasonText(const char* reason) : text(reason) {}
  template <base::NamedEnum E>
  ReasonText(E reason) : text(base::EnumName(reason)) {}
};

}  // namespace tessaly::platform
