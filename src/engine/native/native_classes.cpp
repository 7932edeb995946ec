/*
 * Keeps the native classes in one table under a mutex. Registration and lookup share the same key
 * form, and callers get shared ownership of the class object.
 */
#include "engine/native/native_classes.h"

#include "base/strings.h"
#include "engine/scene/application.h"

namespace tessaly::engine {
namespace {

struct NativeRegistry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<NativeObject>> classes;
};

// Gives both spellings one key: "a/b/C" becomes "a.b.C".
std::string DottedName(std::string_view name) {
  return base::ReplaceAll(name, "/", ".");
}

std::shared_ptr<NativeObject> FindClass(std::string_view name) {
  auto& registry = System<NativeRegistry>();
  const std::lock_guard lock(registry.mutex);
  const auto entry = registry.classes.find(DottedName(name));
  // The pointer is copied while the lock is held, so the caller can use it afterwards.
  return entry == registry.classes.end() ? nullptr : entry->second;
}

}  // namespace

std::shared_ptr<NativeObject> RegisterNativeClass(std::string_view name) {
  auto& registry = System<NativeRegistry>();
  const std::lock_guard lock(registry.mutex);
  const std::string dotted = DottedName(name);
  // `emplace` keeps an existing entry, so a repeated registration returns the first object with
  // its methods intact.
  return registry.classes.emplace(dotted, std::make_shared<NativeObject>(dotted)).first->second;
}

std::shared_ptr<NativeObject> NativeClass(std::string_view name) {
  if (auto found = FindClass(name)) return found;
  throw NativeError("there is no native class " + std::string(name));
}

bool HasNativeClass(std::string_view name) {
  return FindClass(name) != nullptr;
}

}  // namespace tessaly::engine
