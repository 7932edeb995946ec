#pragma once

#include <optional>
#include <string_view>

#include "base/enum_names.h"
#include "base/json.h"

namespace tessaly::platform {

/// The state of a message whose data is `{"state": NAME}`. None for any other data, and unless the name is exactly that
/// of a member.
template <base::NamedEnum State>
std::optional<State> ReadStateMessage(std::string_view data) {
  const base::Value message = base::TryParseJson(data).value_or(base::Value());
  const base::Value* state = message.Find("state");
  return state && state->IsText() ? base::ParseEnum<State>(state->AsText()) : std::nullopt;
}

}  // namespace tessaly::platform
