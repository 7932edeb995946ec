#pragma once

#include <string>
#include <string_view>

#include "base/value.h"

namespace tessaly::content {

// `$name` stands for a parameter, `$(expression)` for a number worked out from parameters, and `$$` for a dollar sign.
// `parameters` is a map. Both functions throw a `base::Error` for a name that it lacks.

std::string Substitute(std::string_view text, const base::Value& parameters);

/// Substitutes in every text of a tree. A text that is nothing but one placeholder becomes the value itself, of
/// whatever kind; where that is null, the map member or list item is left out.
void SubstituteIn(base::Value& tree, const base::Value& parameters);

}  // namespace tessaly::content
