#include "core/di/context_base.h"

#include <algorithm>

#include "core/di/dependency_resolver.h"
#include "core/di/errors.h"

namespace tessaly::core {

namespace {

/// Adds `object` if it is a `T` and not listed yet, and then gives it as one. One object may be bound under several
/// types, so the whole object is tested, not the type that it came under.
template <class T>
T* Enlist(std::vector<base::Ref<T>>& list, base::Object* object) {
  T* typed = dynamic_cast<T*>(object);
  if (!typed || std::find(list.begin(), list.end(), typed) != list.end()) return nullptr;
  list.push_back(typed);
  return typed;
}

}  // namespace

ContextBase::~ContextBase() {
  StopWaits();
}

void ContextBase::Bind(Type type, base::Object* object) {
  if (object && !type.IsInstance(*object)) throw base::ArgumentError("obj is not instance of type: " + type.FullName());
  BindPrivate(type, object, true);
}

void ContextBase::BindPrivate(Type type, base::Object* object, bool isNewBinding) {
  if (_isUnloaded) return;
  if (!object) throw base::ArgumentError("obj is null, for " + type.FullName());
  if (!_map.try_emplace(type, Entry{object, base::Pin(object)}).second) {
    throw ZMultipleInstanceException(type.FullName());
  }
  if (isNewBinding) TypeBound.Raise(type);
  Enlist(_unloads, object);
  IZInitialize* newcomer = Enlist(_initializes, object);
  if (newcomer && _isInitialized) InitializeObject(*newcomer);
}

void ContextBase::DeclareLazy(Type type, ObjectFactory factory) {
  if (_map.contains(type) || !_lazy.try_emplace(type, std::move(factory)).second) {
    throw ZMultipleInstanceException(type.FullName());
  }
  TypeBound.Raise(type);
}

std::vector<Type> ContextBase::GetBoundTypes() const {
  std::vector<Type> types;
  for (const auto& entry : _map) types.push_back(entry.first);
  for (const auto& entry : _lazy) types.push_back(entry.first);
  return types;
}

base::Object* ContextBase::GetInstanceOfType(Type type) {
  if (_isUnloaded) return nullptr;
  if (const auto bound = _map.find(type); bound != _map.end()) return bound->second.object.Get();
  const auto lazy = _lazy.find(type);
  if (lazy == _lazy.end()) return nullptr;

  // A copy, because the factory may declare further lazy types.
  const ObjectFactory factory = lazy->second;
  const std::shared_ptr<base::Object> object = factory();
  if (!object || _isUnloaded) return nullptr;
  BindPrivate(type, object.get(), false);
  return object.get();
}

void ContextBase::Initialize() {
  if (_isInitialized || _isUnloaded) return;
  _isInitialized = true;
  for (const base::Ref<IZInitialize>& object : std::vector(_initializes)) {
    if (object && !_isUnloaded) InitializeObject(*object);
  }
  Initialized.Raise(*this);
}

void ContextBase::InitializeObject(IZInitialize& object) {
  if (object.IsInitialized()) {
    ObjectInitialized.Raise(object);
    return;
  }
  object.Initialized.Subscribe(this, [this](IZInitialize& ready) { ObjectInitialized.Raise(ready); });
  const auto resolver = DependencyResolver::OfType(object, base::Guard(&object, &IZInitialize::Initialize));
  _stoppables.push_back(resolver);
  resolver->Start();
}

void ContextBase::Unload() {
  if (!_isInitialized || _isUnloaded) return;
  // By index: a service that is bound while another unloads has to be unloaded too.
  for (std::size_t index = 0; index < _unloads.size(); ++index) {
    const base::Ref<IZUnload> object = _unloads[index];
    if (object && !object->IsUnloaded()) object->Unload();
  }
  StopWaits();
  _initializes.clear();
  _unloads.clear();
  _lazy.clear();
  _isUnloaded = true;
}

void ContextBase::StopWaits() {
  for (const auto& wait : std::exchange(_stoppables, {})) wait->Stop();
}

}  // namespace tessaly::core
