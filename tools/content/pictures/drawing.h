#pragma once

#include <string>
#include <vector>

#include "content/project/source.h"
#include "engine/math/rect.h"

namespace tessaly::content {

class Cache;

/// One picture: an SVG file, or one member of the family that it describes.
struct Drawing {
  Source source;
  std::string name;
  std::string svg;
  /// Pixels to a point.
  float density = 3;
  /// For nine-slicing, in points.
  engine::Insets border;
  bool mayShareTexture = true;

  // Set by `Render`.
  std::string png;
  int width = 0;
  int height = 0;

  /// Throws when the renderer cannot make sense of the SVG.
  void Render(Cache& cache);
};

/// The pictures of an SVG file, as the YAML in its `<metadata>` element lists them.
std::vector<Drawing> ReadDrawings(const Source& source);

}  // namespace tessaly::content
