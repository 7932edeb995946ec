#pragma once

#include "base/random.h"

namespace tessaly::test {

class Monkey;

/// One thing that a user, or the device in their hand, may do at any moment.
struct Antic {
  /// How often, against the others.
  int weight;
  void (*perform)(Monkey& monkey);
};

const Antic& PickAntic(base::Random& dice);

}  // namespace tessaly::test
