#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace tessaly::base {

/// The base of every error that the game raises itself.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ArgumentError : Error {
  using Error::Error;
};

struct ArgumentOutOfRangeError : ArgumentError {
  using ArgumentError::ArgumentError;
};

/// The call is not allowed in the object's present state.
struct InvalidOperationError : Error {
  using Error::Error;
};

struct NullReferenceError : Error {
  using Error::Error;
};

/// Text or bytes that do not have the expected form.
struct FormatError : Error {
  using Error::Error;
};

struct IoError : Error {
  using Error::Error;
};

/// "tessaly::ui::Popup".
std::string QualifiedTypeName(const std::type_info& type);

/// "Popup".
std::string TypeName(const std::type_info& type);

/// The error's type and message: "FormatError: not a number".
std::string DescribeError(const std::exception& error);

}  // namespace tessaly::base
