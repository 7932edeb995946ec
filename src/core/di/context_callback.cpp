/*
 * Turns the request for a type into a callback that runs once the object is there.
 * `StartResolving` looks the type up and otherwise listens to `TypeBound`; `AwaitObject` goes on
 * to listen to `Initialized` if it has to, and `Finish` delivers. `DelegateContextCallback` starts
 * one such wait for each type it cannot fill at once, and counts down until its function can be
 * called.
 */
#include "core/di/context_callback.h"

#include <utility>

#include "core/di/global_context.h"

namespace tessaly::core {

ContextCallbackBase::ContextCallbackBase(IContext& context, Type type, bool onlyBind)
    : _context(&context), _type(type), _onlyBind(onlyBind) {}

void ContextCallbackBase::StartResolving() {
  if (base::Object* object = _context->GetInstanceOfType(_type)) {
    AwaitObject(object);
  } else {
    _contextSubscribed =
        _context->TypeBound.Subscribe([self = base::Pin(this)](Type type) { self->OnTypeBound(type); });
  }
}

void ContextCallbackBase::OnTypeBound(Type type) {
  // An event that is being raised still calls a handler that has left it meanwhile.
  if (type != _type || _contextSubscribed == base::EventToken{}) return;
  // Comes before the lookup: if that raises `TypeBound` for the same type again, the cleared token
  // makes the nested call return.
  Unsubscribe();
  AwaitObject(_context->GetInstanceOfType(_type));
}

void ContextCallbackBase::AwaitObject(base::Object* object) {
  auto* service = dynamic_cast<IZInitialize*>(object);
  // A null object ends here too, since casting null gives a null `service`; the waiter is then
  // answered with null.
  if (_onlyBind || !service || service->IsInitialized()) {
    Finish(object);
    return;
  }
  _obj = service;
  _objSubscribed =
      service->Initialized.Subscribe([self = base::Pin(this), object](IZInitialize&) { self->Finish(object); });
}

void ContextCallbackBase::Finish(base::Object* object) {
  // `Stop` sets the same flag, so whichever comes first wins: nothing is delivered twice or after
  // a stop.
  if (std::exchange(_isFinished, true)) return;
  Unsubscribe();
  OnObjectReady(object);
}

void ContextCallbackBase::Stop() {
  if (std::exchange(_isFinished, true)) return;
  // Unsubscribing can release the handler that holds the last reference to this wait, and
  // `OnStopResolving` still needs it.
  const auto pin = base::Pin(this);
  Unsubscribe();
  OnStopResolving();
}

void ContextCallbackBase::Unsubscribe() {
  if (_context) _context->TypeBound.Unsubscribe(std::exchange(_contextSubscribed, {}));
  if (_obj) _obj->Initialized.Unsubscribe(std::exchange(_objSubscribed, {}));
}

ContextCallback::ContextCallback(IContext& context, Type type, Callback callback, bool onlyBind)
    : ContextCallbackBase(context, type, onlyBind), _callback(std::move(callback)) {}

std::shared_ptr<ContextCallback> ContextCallback::Start(IContext& context, Type type, Callback callback,
                                                        bool onlyBind) {
  auto wait = std::make_shared<ContextCallback>(context, type, std::move(callback), onlyBind);
  wait->StartResolving();
  return wait;
}

void ContextCallback::OnObjectReady(base::Object* object) {
  if (const Callback callback = std::exchange(_callback, nullptr)) callback(object);
}

// `_argsValues` and `_count` take their size from the member `_types`, which is declared before
// them; the parameter has been moved from by then.
DelegateContextCallback::DelegateContextCallback(IContext& context, std::vector<Type> types, Target target,
                                                 bool onlyBind)
    : _context(&context),
      _types(std::move(types)),
      _target(std::move(target)),
      _onlyBind(onlyBind),
      _argsValues(_types.size()),
      _count(_types.size()) {}

void DelegateContextCallback::StartResolving() {
  const auto self = base::Pin(this);
  for (std::size_t index = 0; index < _types.size() && _target; ++index) {
    base::Object* found = GlobalContext::Shared().GetInstanceOfType(_types[index]);
    if (found && (_onlyBind || !dynamic_cast<IZInitialize*>(found))) {
      OnArgument(index, found);
    } else {
      const auto onReady = [self, index](base::Object* object) { self->OnArgument(index, object); };
      _dependencyHandlers.push_back(ContextCallback::Start(*_context, _types[index], onReady, _onlyBind));
    }
  }
  // Needed for an empty list of types, where no argument ever arrives. With two types of which one
  // is bound, `_count` goes from 2 to 1 in the loop, this call does nothing, and the later arrival
  // brings it to 0 and calls the function.
  TryInvoke();
}

void DelegateContextCallback::OnArgument(std::size_t index, base::Object* object) {
  _argsValues[index] = object;
  --_count;
  TryInvoke();
}

void DelegateContextCallback::TryInvoke() {
  if (_count > 0 || !_target) return;
  std::vector<base::Object*> arguments;
  for (const base::Ref<base::Object>& value : _argsValues) arguments.push_back(value.Get());
  // Emptied before the call, since the last `OnArgument` and the end of `StartResolving` can both
  // get here with `_count` at 0.
  std::exchange(_target, nullptr)(arguments);
}

void DelegateContextCallback::Stop() {
  const auto pin = base::Pin(this);
  _target = nullptr;
  for (const base::Ref<IStoppable>& handler : std::exchange(_dependencyHandlers, {})) {
    if (handler) handler->Stop();
  }
}

}  // namespace tessaly::core
