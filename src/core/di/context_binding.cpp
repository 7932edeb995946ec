/*
 * Puts an object into a context under several types, at once or when its constructor arguments
 * have turned up. An existing object is bound while its binding is constructed, and `As` binds it
 * under a further type. For an object still to be made, `As` collects types until the resolver
 * delivers the arguments and `OnResolved` binds them all; after that `As` binds directly.
 */
#include "core/di/context_binding.h"

#include <ranges>
#include <utility>

#include "base/errors.h"
#include "base/guard.h"

namespace tessaly::core {

namespace {

void BindAs(IOpenContext& context, base::Object& object, Type type) {
  if (!type.IsInstance(object)) {
    throw base::ArgumentError(Type::Of(object).FullName() + " is not instanceOfType " + type.FullName());
  }
  context.Bind(type, &object);
}

}  // namespace

ContextBinding::ContextBinding(IOpenContext& context, base::Object& target) : _context(&context), _target(&target) {
  context.Bind(Type::Of(target), &target);
}

IContextBinding& ContextBinding::As(Type type) {
  BindAs(*_context, *_target, type);
  return *this;
}

ConstructorContextBinding::ConstructorContextBinding(IOpenContext& context, IContext& searchContext, Type type,
                                                     std::vector<Type> argumentTypes, Constructor construct)
    : _context(&context), _targetTypes{type} {
  auto onArguments = [this, construct = std::move(construct)](std::span<base::Object* const> arguments) {
    OnResolved(construct(arguments));
  };
  _resolver = std::make_shared<ConstructorResolver>(searchContext, std::move(argumentTypes),
                                                    base::Guard(this, std::move(onArguments)), true);
  // May run `OnResolved` before the constructor returns, so it comes after the members are set.
  _resolver->StartResolving();
}

void ConstructorContextBinding::OnResolved(std::shared_ptr<base::Object> target) {
  _target = std::move(target);
  // The list is taken first, so that an `As` or `Stop` reached from `Bind` cannot disturb the
  // loop. With type T, then `As(A)` and `As(B)`, the order is B, A, T.
  const std::vector<Type> types = std::exchange(_targetTypes, {});
  for (const Type type : types | std::views::reverse) BindAs(*_context, *_target, type);
}

IContextBinding& ConstructorContextBinding::As(Type type) {
  if (_target) {
    BindAs(*_context, *_target, type);
  } else {
    _targetTypes.push_back(type);
  }
  return *this;
}

void ConstructorContextBinding::Stop() {
  _resolver->Stop();
  _targetTypes.clear();
}

}  // namespace tessaly::core
