#pragma once

#include "base/fields.h"
#include "base/ref.h"

namespace tessaly::engine {
class Label;
class Node;
}  // namespace tessaly::engine

namespace tessaly::shell {

/// A count in a pill as wide as its digits, hidden while there is nothing to count.
class CounterBadge {
 public:
  void Describe(base::Fields& fields);
  void SetValue(int value);

 private:
  base::Ref<engine::Label> _counterText;
  base::Ref<engine::Node> _counterBadge;
  float _horizontalPaddings = 6;
  float _minSize = 20;

  int _countCache = -1;
};

}  // namespace tessaly::shell
