/*
 * Takes the context from waiting to ready: Initialize starts a resolver that reports back to
 * FinishInitialization, and Unload stops both resolver and container. The state only moves
 * forward, so one object goes through this once.
 */
#include "core/di/scriptable_context.h"

#include "core/di/dependency_resolver.h"
#include "core/di/errors.h"
#include "core/di/project_context.h"

namespace tessaly::core {

void ScriptableContext::Initialize() {
  if (_initState != InitState::None) throw ZMultipleInitializationException(base::QualifiedTypeName(typeid(*this)));
  _initState = InitState::Started;
  const auto resolver = DependencyResolver::OfType(*this, base::Guard(this, &ScriptableContext::FinishInitialization));
  _dependencyResolver = resolver;
  resolver->Start();
}

void ScriptableContext::FinishInitialization() {
  InitContainer();
  // The bindings exist by now, but their services have yet to be initialized.
  ProjectContext::RegisterContext(_context);
  _context.Initialize();
  _initState = InitState::Initialized;
}

void ScriptableContext::Unload() {
  if (!IsInitialized()) return;
  _initState = InitState::Unloaded;
  _dependencyResolver->Stop();
  _context.Unload();
}

}  // namespace tessaly::core
