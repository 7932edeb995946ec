#pragma once

#include <functional>
#include <utility>

namespace tessaly::banners {

/// A computed value that is kept until it is marked dirty, and computed again at the next read.
template <class T>
class DirtableValue {
 public:
  /// Computes the first value inside the call.
  explicit DirtableValue(std::function<T()> valueGetter)
      : _valueGetter(std::move(valueGetter)), _value(_valueGetter()) {}

  const T& Value() const {
    if (std::exchange(_isDirty, false)) _value = _valueGetter();
    return _value;
  }
  bool IsDirty() const { return _isDirty; }
  void SetDirty() { _isDirty = true; }

 private:
  std::function<T()> _valueGetter;
  mutable T _value;
  mutable bool _isDirty = false;
};

}  // namespace tessaly::banners
