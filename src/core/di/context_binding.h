#pragma once

#include <memory>
#include <vector>

#include "core/di/binder.h"
#include "core/di/context_callback.h"

namespace tessaly::core {

/// Binds an existing object under its most derived class, and under whatever `As` adds.
class ContextBinding final : public IContextBinding {
 public:
  ContextBinding(IOpenContext& context, base::Object& target);

  using IContextBinding::As;
  IContextBinding& As(Type type) override;
  void Stop() override {}

 private:
  base::Ref<IOpenContext> _context;
  base::Ref<base::Object> _target;
};

/// Constructor arguments are awaited like the parameters of any other function.
using ConstructorResolver = DelegateContextCallback;

/// Constructs an object once its arguments are bound, then binds it under the types given to `As` (the last one first)
/// and under its own.
class ConstructorContextBinding final : public base::Object, public IContextBinding {
 public:
  ConstructorContextBinding(IOpenContext& context, IContext& searchContext, Type type, std::vector<Type> argumentTypes,
                            Constructor construct);

  using IContextBinding::As;
  IContextBinding& As(Type type) override;
  void Stop() override;

 private:
  void OnResolved(std::shared_ptr<base::Object> target);

  base::Ref<IOpenContext> _context;
  std::vector<Type> _targetTypes;
  std::shared_ptr<base::Object> _target;
  std::shared_ptr<ConstructorResolver> _resolver;
};

}  // namespace tessaly::core
