#pragma once

#include <cstddef>
#include <string_view>

#include "base/value.h"

namespace tessaly::content {

/// Works out numbers, parameters, `pi`, + - * /, brackets, and sin, cos (of radians), abs, sqrt and floor. Throws a
/// `base::Error` for anything else, and for a result that is not finite.
double Evaluate(std::string_view expression, const base::Value& parameters);

/// How many letters, digits and underscores `text` begins with.
std::size_t NameLength(std::string_view text);

/// Throws when there is none of that name.
const base::Value& Parameter(const base::Value& parameters, std::string_view name);

}  // namespace tessaly::content
