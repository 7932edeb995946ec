#pragma once

#include <memory>
#include <string_view>

#include "engine/native/native_object.h"

// The application's native classes by name, for any thread. "a/b/C" and "a.b.C" name the same class.

namespace tessaly::engine {

/// For a plug-in: the class to define its static methods and fields on, made at the first call with that name.
std::shared_ptr<NativeObject> RegisterNativeClass(std::string_view name);

/// Throws `NativeError` when no plug-in has registered the name.
std::shared_ptr<NativeObject> NativeClass(std::string_view name);
bool HasNativeClass(std::string_view name);

}  // namespace tessaly::engine
