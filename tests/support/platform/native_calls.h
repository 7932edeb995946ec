#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/native/native_value.h"

namespace tessaly::test {

/// The arguments of each call so far.
using NativeCalls = std::shared_ptr<std::vector<engine::NativeValue::List>>;

/// Replaces a method of a stand-in by one that notes its calls and answers `result`. Main thread only.
NativeCalls ReplaceNativeMethod(std::string_view className, std::string method, engine::NativeValue result = {});

/// Delivers a message inside the call, as if from a plug-in.
void DeliverNativeMessage(std::string_view message, std::string_view data = "{}");

}  // namespace tessaly::test
