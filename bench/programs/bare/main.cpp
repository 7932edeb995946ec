// The reference for launch time, memory and idling: SDL and GL, and nothing else. It draws one frame, then wakes 60
// times a second to look for events, until it is ended.

#include <SDL.h>

#include <thread>

#include "support/announce.h"
#include "support/floor.h"

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  tessaly::bench::Floor floor;
  floor.DrawFrame();
  tessaly::bench::Announce("drawn");
  while (!SDL_QuitRequested()) std::this_thread::sleep_for(std::chrono::nanoseconds(std::nano::den / 60));
}
