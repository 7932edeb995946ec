/*
 * Makes readable type names from `typeid` for error messages.
 */
#include "base/errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tessaly::base {

std::string QualifiedTypeName(const std::type_info& type) {
  // The demangler allocates with `malloc`, hence `free`; on failure it returns null and the raw
  // name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
  const std::string name = QualifiedTypeName(type);
  // Searching back from the first `<` ignores scopes inside template arguments: `a::Box<b::Item>`
  // gives `Box<b::Item>`.
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string DescribeError(const std::exception& error) {
  return TypeName(typeid(error)) + ": " + error.what();
}

}  // namespace tessaly::base
