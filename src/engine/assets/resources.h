#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_target.h"

/// The assets that ship with the application, by name: the path under `assets/` without its extension. Each is made
/// when it is first asked for, and is the same instance until it is destroyed.
namespace tessaly::engine::Resources {

inline constexpr std::string_view kBuiltInBundle = "builtin.bundle";
/// Demonstrations, for the gallery and tests only.
inline constexpr std::string_view kShowcaseBundle = "showcase.bundle";

/// Adds the assets of a bundle file, whose path is absolute or relative to the content folder. Of two assets of one
/// name, the one mounted later wins. From then on `Scenes` finds the scene NAME as the template "FOLDER/scenes/NAME",
/// or by its full name. Throws `base::IoError` when the file is missing or no bundle.
void Mount(const std::filesystem::path& bundleFile = kBuiltInBundle);

bool Contains(std::string_view name);
/// The names that begin with `prefix`, in alphabetical order.
std::vector<std::string> Names(std::string_view prefix = {});

base::Object* Load(std::string_view name, const base::RefTarget& target);
base::Object& Require(std::string_view name, const base::RefTarget& target);

/// Empty when there is no such asset or it is no `T`.
template <class T>
base::Ref<T> Load(std::string_view name) {
  return dynamic_cast<T*>(Load(name, TargetOf<T>()));
}

/// For what the game cannot do without. Throws a `base::Error` that says what is wrong.
template <class T>
T& Require(std::string_view name) {
  return dynamic_cast<T&>(Require(name, TargetOf<T>()));
}

}  // namespace tessaly::engine::Resources
