/*
 * Answers lookups from a list of registered contexts and passes their events on as its own, so a
 * wait placed here also sees what is bound in any of them later. `RegisterContext` adds the
 * context, subscribes to it and then announces what it holds; `UnregisterContext` undoes the first
 * two steps.
 */
#include "core/di/global_context.h"

#include <algorithm>

#include "core/di/errors.h"
#include "engine/scene/application.h"

namespace tessaly::core {

GlobalContext& GlobalContext::Shared() {
  if (engine::Application::Exists()) return engine::System<GlobalContext>();
  // Tools run the game's rules without an engine.
  static GlobalContext standalone;
  return standalone;
}

void GlobalContext::RegisterContext(IContext& context) {
  if (IsContextRegistered(context)) throw ZMultipleContextException(base::TypeName(typeid(context)));
  _contexts.push_back(&context);
  context.TypeBound.Subscribe(this, [this](Type type) { TypeBound.Raise(type); });
  context.ObjectInitialized.Subscribe(this, [this](IZInitialize& object) { ObjectInitialized.Raise(object); });
  // A waiter looks the type up when it gets this event, so the context has to be in `_contexts` by
  // now. A type that is listed twice is raised twice; a wait has left the event after the first.
  for (const Type type : context.GetBoundTypes()) TypeBound.Raise(type);
}

bool GlobalContext::UnregisterContext(IContext& context) {
  context.TypeBound.UnsubscribeAll(this);
  context.ObjectInitialized.UnsubscribeAll(this);
  return std::erase(_contexts, &context) > 0;
}

bool GlobalContext::IsContextRegistered(const IContext& context) const {
  return std::find(_contexts.begin(), _contexts.end(), &context) != _contexts.end();
}

int GlobalContext::ContextCount() const {
  // Empty references stay in the list and are not counted, so the result can be below
  // `_contexts.size()`.
  return static_cast<int>(std::ranges::count_if(_contexts, &base::Ref<IContext>::Get));
}

std::vector<Type> GlobalContext::GetBoundTypes() const {
  std::vector<Type> types;
  for (const base::Ref<IContext>& context : _contexts) {
    if (context) std::ranges::copy(context->GetBoundTypes(), std::back_inserter(types));
  }
  return types;
}

base::Object* GlobalContext::GetInstanceOfType(Type type) {
  // By index: creating a lazy object may register a context.
  for (std::size_t index = 0; index < _contexts.size(); ++index) {
    // The first object found wins: with a type in contexts 0 and 1, the loop returns at 0, and a
    // lazy object in context 1 is not made.
    IContext* context = _contexts[index].Get();
    if (base::Object* object = context ? context->GetInstanceOfType(type) : nullptr) return object;
  }
  return nullptr;
}

std::shared_ptr<IStoppable> GlobalContext::AwaitAll(std::vector<Type> types, DelegateContextCallback::Target target,
                                                    bool onlyBind) {
  auto wait = std::make_shared<DelegateContextCallback>(*this, std::move(types), std::move(target), onlyBind);
  wait->StartResolving();
  return wait;
}

}  // namespace tessaly::core
