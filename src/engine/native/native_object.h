#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "engine/native/native_value.h"

namespace tessaly::engine {

/// Named methods and fields on either side of the native boundary: the static side of a plug-in's class, an object
/// that is passed across, or a proxy through which a plug-in calls back. Any thread may use it, and a method runs on
/// its caller's thread with no lock held.
///
///     RegisterNativeClass("com.example.Math")->Define("Add", [](int a, int b) { return a + b; });
///     int sum = NativeClass("com.example.Math")->Call<int>("Add", 1, 2);
class NativeObject : public std::enable_shared_from_this<NativeObject> {
 public:
  using Method = std::function<NativeValue(const NativeValue::List& args)>;

  /// For a proxy, `className` is the interface that it implements.
  explicit NativeObject(std::string className) : _className(std::move(className)) {}

  const std::string& ClassName() const { return _className; }

  /// Adds or replaces a method. Calls must match the lambda's parameters in number and type.
  template <class Lambda>
  void Define(std::string name, Lambda lambda) {
    DefineTyped(std::move(name), std::function(std::move(lambda)));
  }
  /// A method that looks at its arguments itself.
  void DefineUntyped(std::string name, Method method);
  bool HasMethod(std::string_view name) const;

  /// Throws `NativeError` for an unknown method or wrong types. What the method throws reaches the caller.
  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... args) const {
    NativeValue::List list;
    (list.emplace_back(args), ...);
    return Invoke(method, list).template As<Result>();
  }
  NativeValue Invoke(std::string_view method, const NativeValue::List& args) const;

  /// Makes the call on the main thread at the start of the next frame, which is how a plug-in's messages arrive.
  void Post(std::string method, NativeValue::List args) const;

  /// Throws `NativeError` for an unknown field or a wrong type.
  template <class T>
  T Get(std::string_view field) const {
    return FieldValue(field).As<T>();
  }
  void Set(std::string field, NativeValue value);

 private:
  template <class Result, class... Params>
  void DefineTyped(std::string name, std::function<Result(Params...)> function) {
    DefineUntyped(name, [this, name, function = std::move(function)](const NativeValue::List& args) {
      ExpectArgumentCount(name, sizeof...(Params), args.size());
      return Apply(function, args, std::index_sequence_for<Params...>());
    });
  }

  template <class Result, class... Params, std::size_t... Index>
  static NativeValue Apply(const std::function<Result(Params...)>& function, const NativeValue::List& args,
                           std::index_sequence<Index...>) {
    const auto call = [&] { return function(args[Index].template As<std::decay_t<Params>>()...); };
    if constexpr (std::is_void_v<Result>) {
      call();
      return {};
    } else {
      return call();
    }
  }

  void ExpectArgumentCount(std::string_view method, std::size_t expected, std::size_t given) const;
  NativeValue FieldValue(std::string_view field) const;

  const std::string _className;
  mutable std::mutex _mutex;
  std::map<std::string, std::shared_ptr<const Method>, std::less<>> _methods;
  std::map<std::string, NativeValue, std::less<>> _fields;
};

}  // namespace tessaly::engine
