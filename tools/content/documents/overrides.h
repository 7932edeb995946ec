#pragma once

#include <optional>
#include <string_view>

#include "base/value.h"

namespace tessaly::content {

/// Changes a template's node by what stands beside a `use:`, as assets/README.md describes. The children that
/// `changes` adds must be expanded already. Throws `base::ValueError`.
void OverrideNode(base::Value& node, base::Value changes);

/// Maps merge member by member, at any depth; anything else is replaced.
void Merge(base::Value& target, base::Value changes);

/// Removes a member from a map and returns it.
std::optional<base::Value> TakeMember(base::Value& map, std::string_view key);

}  // namespace tessaly::content
