#pragma once

#include <string>
#include <string_view>

#include "core/json/json_provider.h"

// Shorthands for code that holds no `IJsonProvider`.

namespace tessaly::core {

template <class T>
std::string ToDotNetJson(const T& object) {
  return DotNetJsonProvider().ToJson(object);
}

template <class T>
std::string ToEngineJson(const T& object) {
  return EngineJsonProvider().ToJson(object);
}

/// A default `T` for an empty text.
template <class T>
T ParseJsonDotNet(std::string_view text) {
  return DotNetJsonProvider().FromJson<T>(text).value_or(T{});
}

/// Throws `FormatError` unless `text` is a JSON object.
template <class T>
T ParseEngineJson(std::string_view text) {
  return base::FromValue<T>(EngineJsonProvider::ReadObject(text));
}

/// Deep copies of whatever `Describe` lists.
template <class T>
T CopyByDotNetJson(const T& object) {
  return ParseJsonDotNet<T>(ToDotNetJson(object));
}

template <class T>
T CopyByEngineJson(const T& object) {
  return ParseEngineJson<T>(ToEngineJson(object));
}

}  // namespace tessaly::core
