#pragma once

#include <any>
#include <functional>
#include <string>
#include <utility>

#include "base/guard.h"

namespace tessaly::platform {

/// Takes a message's name and its data, as a rule JSON.
using MessageHandler = std::function<void(const std::string& message, const std::string& data)>;

/// The platform's end of the messages.
class IDispatcher {
 public:
  virtual ~IDispatcher() = default;
  virtual std::string GetModuleVersion() = 0;
  virtual void Initialize(MessageHandler callback) = 0;
};

/// Hands each message of the plug-ins to every listener, which picks out the names that it knows. Listeners run on the
/// delivering thread under one re-entrant lock; one that is registered during a delivery gets that message too.
class ZorDispatcher {
 public:
  template <class Owner>
  using Listener = void (Owner::*)(const std::string& message, const std::string& data);

  /// The version of this whole layer.
  static constexpr const char* WrapperVersion = "2.11.0";

  /// Installs the message handler, once. Everything here but `OnMessage` does that first.
  static void Initialize();
  static std::string ModuleVersion();

  /// A pair that is registered already is ignored.
  template <class Owner>
  static void RegisterListener(Owner* owner, Listener<Owner> method) {
    Add({base::AsObject(owner), method, base::Guard(owner, method)}, Is(owner, method));
  }

  template <class Owner>
  static void UnregisterListener(Owner* owner, Listener<Owner> method) {
    Remove(Is(owner, method));
  }

  /// An exception of a listener ends the delivery and reaches the caller.
  static void OnMessage(const std::string& message, const std::string& data);

 private:
  struct Entry {
    base::Ref<base::Object> owner;
    std::any method;
    MessageHandler call;
  };
  using Match = std::function<bool(const Entry&)>;
  struct State;

  template <class Owner>
  static Match Is(Owner* owner, Listener<Owner> method) {
    return [object = base::AsObject(owner), method](const Entry& entry) {
      const auto* registered = std::any_cast<Listener<Owner>>(&entry.method);
      return entry.owner == object && registered && *registered == method;
    };
  }

  static State& Shared();
  static void Add(Entry entry, const Match& isSame);
  static void Remove(const Match& isSame);
};

}  // namespace tessaly::platform
