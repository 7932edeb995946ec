#pragma once

#include <initializer_list>

#include "engine/native/native_object.h"

namespace tessaly::desktop {

/// Defines methods that have nothing to do on a desktop. They take any arguments.
inline void IgnoreCalls(engine::NativeObject& plugin, std::initializer_list<const char*> methods) {
  for (const char* method : methods) {
    plugin.DefineUntyped(method, [](const engine::NativeValue::List&) { return engine::NativeValue(); });
  }
}

}  // namespace tessaly::desktop
