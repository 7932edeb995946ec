#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace tessaly::daily_challenge {

/// The module's process-wide map from a type to one object, through which its windows, pages and banner find its
/// services. Main thread only.
class DailyChallengeContext {
 public:
  /// Throws `ArgumentError` when `T` is bound already.
  template <class T>
  static void Bind(std::shared_ptr<T> instance) {
    BindErased(typeid(T), std::move(instance));
  }
  /// Null when `T` is not bound.
  template <class T>
  static std::shared_ptr<T> GetInstance() {
    return std::static_pointer_cast<T>(Find(typeid(T)));
  }
  template <class T>
  static void Unbind() {
    UnbindErased(typeid(T));
  }
  /// Forgets every binding, so that a test can start the module afresh in the same process.
  static void Reset();

 private:
  static void BindErased(std::type_index type, std::shared_ptr<void> instance);
  static std::shared_ptr<void> Find(std::type_index type);
  static void UnbindErased(std::type_index type);
};

}  // namespace tessaly::daily_challenge
