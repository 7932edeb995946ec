#pragma once

// The antics that reach the timed features: their banners, their scrolled screens, and the ends of their seasons. A
// feature whose screens are not in the game is simply never met.
namespace tessaly::test {

class Monkey;

/// On the menu: swipes the carousel a page either way, and half of the time taps the banner that it brings into view.
void SwipeCarousel(Monkey& monkey);
/// Drags a list, page or map that is on screen along the way that it scrolls: the map, the postcard row, the
/// calendar's months, the leaderboards, the awards.
void SwipeScroller(Monkey& monkey);
/// Moves the wall clock just past, or two days past, the next end of a month, a tournament or an event, and half of
/// the time relaunches there, as `--now` would.
void JumpPastAnEnd(Monkey& monkey);

}  // namespace tessaly::test
