/*
 * Stores methods and fields by name under one mutex. Lookups copy out what they need, so methods
 * run unlocked.
 */
#include "engine/native/native_object.h"

#include "base/format.h"
#include "engine/scene/main_thread.h"

namespace tessaly::engine {

void NativeObject::DefineUntyped(std::string name, Method method) {
  const std::lock_guard lock(_mutex);
  // Replacing swaps the pointer, and a call in progress keeps the old function.
  _methods[std::move(name)] = std::make_shared<const Method>(std::move(method));
}

bool NativeObject::HasMethod(std::string_view name) const {
  const std::lock_guard lock(_mutex);
  return _methods.contains(name);
}

NativeValue NativeObject::Invoke(std::string_view method, const NativeValue::List& args) const {
  std::unique_lock lock(_mutex);
  const auto entry = _methods.find(method);
  if (entry == _methods.end()) throw NativeError(base::Format("{0} has no method {1}", _className, method));
  // This copy keeps the function alive if another thread redefines the method meanwhile.
  const auto function = entry->second;
  // The method may use this same object, and locking the mutex again would deadlock.
  lock.unlock();
  return (*function)(args);
}

void NativeObject::Post(std::string method, NativeValue::List args) const {
  // The captured pointer keeps the object alive until the call runs, so a `shared_ptr` must
  // already own it. An unknown method shows up only then, not here.
  MainThread::Post(
      [self = shared_from_this(), method = std::move(method), args = std::move(args)] { self->Invoke(method, args); });
}

void NativeObject::Set(std::string field, NativeValue value) {
  const std::lock_guard lock(_mutex);
  _fields[std::move(field)] = std::move(value);
}

void NativeObject::ExpectArgumentCount(std::string_view method, std::size_t expected, std::size_t given) const {
  if (given == expected) return;
  throw NativeError(base::Format("{0}.{1} takes {2} arguments, not {3}", _className, method, expected, given));
}

NativeValue NativeObject::FieldValue(std::string_view field) const {
  const std::lock_guard lock(_mutex);
  const auto entry = _fields.find(field);
  if (entry == _fields.end()) throw NativeError(base::Format("{0} has no field {1}", _className, field));
  // Returns a copy, which a later `Set` does not change.
  return entry->second;
}

}  // namespace tessaly::engine
