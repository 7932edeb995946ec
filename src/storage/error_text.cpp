/*
 * Gets at the exception behind a pointer by rethrowing it and catching it as `std::exception`;
 * anything thrown that is of another kind passes on to the caller.
 */
#include "storage/error_text.h"

#include "base/errors.h"

namespace tessaly::storage {
namespace {

template <class Describe>
std::string TextOf(const std::exception_ptr& error, Describe describe) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    return describe(caught);
  }
}

}  // namespace

std::string ErrorMessage(const std::exception_ptr& error) {
  return TextOf(error, [](const std::exception& caught) { return caught.what(); });
}

std::string ErrorMessageAndTrace(const std::exception_ptr& error) {
  return TextOf(error, [](const std::exception& caught) {
    // `caught` is a reference to a polymorphic type, so this names the type that was thrown.
    return std::string(caught.what()) + " | " + base::TypeName(typeid(caught));
  });
}

}  // namespace tessaly::storage
