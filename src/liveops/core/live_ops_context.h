#pragma once

#include <map>
#include <typeindex>

#include "base/errors.h"

namespace tessaly::liveops {

/// Where screens and helpers of the module find the controller and the host's services, by exact type. Filled once
/// by the controller's start-up and emptied when it goes. The objects must outlive their binding.
class LiveOpsContext {
 public:
  /// A second binding of one type throws `ArgumentError`.
  template <class T>
  static void Bind(T* object) {
    if (!Map().emplace(std::type_index(typeid(T)), static_cast<void*>(object)).second) {
      throw base::ArgumentError("LiveOpsContext: a second binding of one type");
    }
  }
  /// Null when nothing is bound.
  template <class T>
  static T* GetInstance() {
    const auto found = Map().find(std::type_index(typeid(T)));
    return found == Map().end() ? nullptr : static_cast<T*>(found->second);
  }
  template <class T>
  static void Unbind() {
    Map().erase(std::type_index(typeid(T)));
  }

 private:
  static std::map<std::type_index, void*>& Map() {
    static std::map<std::type_index, void*> map;
    return map;
  }
};

}  // namespace tessaly::liveops
