/*
 * Runs one callback as each dependency arrives and another when the whole set is ready.
 * `DependencyResolver` has the handlers it starts report to `OnComplete`, which drops them from
 * `_list` and signals the end when that is empty. `ContextDependency` gets its object through a
 * `ContextCallback`, `ZInitializeDependency` through the `Initialized` event of an object it is
 * given. Handlers are added first, then `Start` is called; with nothing added it completes at
 * once.
 */
#include "core/di/dependency_resolver.h"

#include <utility>

#include "core/di/errors.h"
#include "core/di/global_context.h"

namespace tessaly::core {

ContextDependency::ContextDependency(IContext& context, core::Type type, bool onlyBinding)
    : _context(&context), _type(type), _onlyBinding(onlyBinding) {}

ContextDependency::ContextDependency(core::Type type, bool onlyBinding)
    : ContextDependency(GlobalContext::Shared(), type, onlyBinding) {}

void ContextDependency::Resolve(DependencyHandlerResolvedDelegate resolved) {
  auto complete = [self = base::Pin(this), resolved = std::move(resolved)](base::Object* object) {
    resolved(*self, object);
  };
  const auto wait = std::make_shared<ContextCallback>(*_context, _type, std::move(complete), _onlyBinding);
  // Stored before the start, so that a `Stop` made while the wait is delivering can reach it;
  // `ContextCallback::Start` would hand the wait back only afterwards.
  _contextCallback = wait;
  const auto pin = base::Pin(this);
  wait->StartResolving();
}

void ContextDependency::Stop() {
  if (IStoppable* wait = _contextCallback.Get()) wait->Stop();
}

ZInitializeDependency::ZInitializeDependency(IZInitialize& dependency)
    : ZInitializeDependency(dependency, core::Type::Of(*base::AsObject(&dependency))) {}

ZInitializeDependency::ZInitializeDependency(IZInitialize& dependency, core::Type type)
    : _dependency(&dependency), _type(type) {
  if (!type.IsInstance(*base::AsObject(&dependency))) {
    throw base::ArgumentError(base::QualifiedTypeName(typeid(dependency)) +
                              " is not an instance of type: " + type.FullName());
  }
}

void ZInitializeDependency::Resolve(DependencyHandlerResolvedDelegate resolved) {
  if (_dependency->IsInitialized()) {
    resolved(*this, base::AsObject(_dependency.Get()));
    return;
  }
  _callback = std::move(resolved);
  _subscription = _dependency->Initialized.Subscribe([self = base::Pin(this)](IZInitialize& ready) {
    // Copied because `Stop` clears `_callback`. Stopping first also ends the subscription before
    // the callback runs.
    const DependencyHandlerResolvedDelegate callback = self->_callback;
    self->Stop();
    if (callback) callback(*self, base::AsObject(&ready));
  });
}

void ZInitializeDependency::Stop() {
  const auto pin = base::Pin(this);
  _callback = nullptr;
  if (_dependency) _dependency->Initialized.Unsubscribe(std::exchange(_subscription, {}));
}

DependencyResolver::DependencyResolver(base::Action allComplete, DependencyResolved oneComplete)
    : _allComplete(std::move(allComplete)), _oneComplete(std::move(oneComplete)) {}

std::shared_ptr<DependencyResolver> DependencyResolver::OfDependencyAttributes(
    IContext& context, base::Action allComplete, DependencyResolved oneComplete,
    const std::vector<DependencyAttribute>& types) {
  auto resolver = std::make_shared<DependencyResolver>(std::move(allComplete), std::move(oneComplete));
  // A type that is listed twice gets two handlers and is reported twice.
  for (const Type type : types) resolver->AddDependency(std::make_shared<ContextDependency>(context, type, false));
  return resolver;
}

std::shared_ptr<DependencyResolver> DependencyResolver::OfType(const Dependent& dependent, base::Action allComplete,
                                                               DependencyResolved oneComplete) {
  // `Dependencies` lists the most derived class first and `Start` works from the back, so what the
  // bases declare is awaited first.
  return OfDependencyAttributes(GlobalContext::Shared(), std::move(allComplete), std::move(oneComplete),
                                dependent.Dependencies());
}

DependencyResolver& DependencyResolver::AddDependency(std::shared_ptr<IDependencyHandler> handler) {
  if (!handler) throw ZDependencyException("dependency is null");
  // `_list` holds what is still unanswered, started or not: with two handlers, an answer to the
  // first inside `Start` takes it from 2 to 1, and `_allComplete` waits for the second.
  // `_unstarted` owns a handler until its turn comes.
  _list.push_back(handler);
  _unstarted.push_back(std::move(handler));
  return *this;
}

void DependencyResolver::Start() {
  if (_list.empty()) {
    base::Invoke(std::exchange(_allComplete, nullptr));
    return;
  }
  const auto self = base::Pin(this);
  // `Stop`, called by a callback on the way, empties the list.
  while (!_unstarted.empty()) {
    const std::shared_ptr<IDependencyHandler> next = std::move(_unstarted.back());
    _unstarted.pop_back();
    next->Resolve([self](IDependencyHandler& handler, base::Object* object) { self->OnComplete(handler, object); });
  }
}

void DependencyResolver::OnComplete(IDependencyHandler& handler, base::Object* dependency) {
  std::erase(_list, &handler);
  base::Invoke(_oneComplete, dependency);
  // Taken, because `_oneComplete` may have completed the last handler and so got here first.
  if (_list.empty()) base::Invoke(std::exchange(_allComplete, nullptr));
}

void DependencyResolver::Stop() {
  const auto pin = base::Pin(this);
  // A handler must not report back from its `Stop`, as `OnComplete` would erase from `_list`
  // during this loop. Both kinds above end without calling back.
  for (const base::Ref<IDependencyHandler>& handler : _list) {
    if (handler) handler->Stop();
  }
  _unstarted.clear();
  _allComplete = nullptr;
  _oneComplete = nullptr;
}

}  // namespace tessaly::core
