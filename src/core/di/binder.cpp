#include "core/di/binder.h"

#include "core/di/context_base.h"
#include "core/di/context_binding.h"
#include "core/di/global_context.h"

namespace tessaly::core {

void Binder::BindObject(Type type, base::Object* object) {
  Container().Bind(type, object);
}

void Binder::BindFactory(Type type, ObjectFactory factory) {
  if (!factory) throw base::ArgumentError("getInstance is null");
  Container().DeclareLazy(type, std::move(factory));
}

std::shared_ptr<IContextBinding> Binder::BindConstructor(Type type, std::vector<Type> argumentTypes,
                                                         Constructor construct) {
  auto binding = std::make_shared<ConstructorContextBinding>(Container(), GlobalContext::Shared(), type,
                                                             std::move(argumentTypes), std::move(construct));
  Container()._stoppables.push_back(binding);
  return binding;
}

}  // namespace tessaly::core
