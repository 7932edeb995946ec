#pragma once

#include "base/fields.h"

namespace tessaly::base {

/// Refuses unknown members and missing required fields.
class StrictContext : public ReadContext {
 public:
  bool IsStrict() const override { return true; }
};

/// Throws `ValueError`.
template <class T>
T ReadStrictly(const Value& value) {
  StrictContext context;
  T result{};
  FromValue(value, result, context);
  return result;
}

}  // namespace tessaly::base
