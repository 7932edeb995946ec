#pragma once

#include <string>
#include <vector>

#include "content/pictures/drawing.h"

namespace tessaly::content {

/// One texture and the places of the drawings on it.
struct AtlasPage {
  struct Slot {
    const Drawing* drawing;
    /// Of the drawing's top-left pixel, from the page's top left.
    int column;
    int row;
  };

  int width = 0;
  int height = 0;
  std::vector<Slot> slots;

  std::string Png(Cache& cache) const;
};

/// Spreads rendered drawings over pages. Large ones, and those that may not share, get a page of their own size.
std::vector<AtlasPage> PackAtlas(std::vector<const Drawing*> drawings);

}  // namespace tessaly::content
