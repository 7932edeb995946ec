#pragma once

#include <exception>
#include <string>

namespace tessaly::storage {

/// Empty when there is no error.
std::string ErrorMessage(const std::exception_ptr& error);

/// The message, " | ", and the error's type, which stands in for a stack trace. Empty when there is no error.
std::string ErrorMessageAndTrace(const std::exception_ptr& error);

}  // namespace tessaly::storage
