#pragma once

namespace tessaly::test {

class Monkey;

/// Finds the way from wherever the monkey has got to into a match, as a sensible player would, and submits a real
/// word; a match that ends first is followed as far as its result screen. Throws when the screen is stuck: when 30 game
/// seconds of that lead to no other window and no other round.
void PlayNextWord(Monkey& monkey);

}  // namespace tessaly::test
