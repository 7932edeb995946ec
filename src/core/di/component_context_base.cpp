#include "core/di/component_context_base.h"

#include <ranges>

#include "base/fields.h"
#include "core/di/errors.h"
#include "core/di/scriptable_context.h"

namespace tessaly::core {

void ComponentContextBase::Describe(base::Fields& fields) {
  fields.Optional("scriptableContexts", _scriptableContexts);
}

base::Object* ComponentContextBase::GetInstanceOfType(Type type) {
  if (!IsInitialized()) throw ZNotInitializedException(base::TypeName(typeid(*this)));
  return _internalContext.GetInstanceOfType(type);
}

bool ComponentContextBase::TryGetInstanceOfType(Type type, base::Object*& object) {
  object = GetInstanceOfType(type);
  return object != nullptr;
}

void ComponentContextBase::Initialize() {
  if (IsInitialized()) return;
  InitContainer();
  _internalContext.Initialize();
  for (const base::Ref<ScriptableContext>& context : std::vector(_scriptableContexts)) {
    if (context) context->Initialize();
  }
}

void ComponentContextBase::Unload() {
  const auto contexts = std::exchange(_scriptableContexts, {});
  for (const base::Ref<ScriptableContext>& context : contexts | std::views::reverse) {
    if (context) context->Unload();
  }
  _internalContext.Unload();
}

}  // namespace tessaly::core
