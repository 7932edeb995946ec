#pragma once

#include <GLES3/gl3.h>

#include <compare>

#include "engine/drawing/color_grade.h"
#include "engine/math/rect.h"

namespace tessaly::engine::gl {

/// A picture's column coordinate times `scale`, plus `offset`, for a copy that holds only some of its columns.
struct ColumnMap {
  float scale = 1;
  float offset = 0;
};

/// The renderer's shader in one of its variants. Each does only what its batches need, because a software rasteriser
/// pays for every sample and branch at every pixel.
class Program {
 public:
  enum class Sampling { None, Premultiplied, Straight, Paired };
  enum Attribute : GLuint { kPosition, kUv, kColor, kTakesSecond };
  enum Unit : GLint { kPictureUnit, kMaskUnit, kSecondPictureUnit };

  struct Variant {
    Sampling sampling;
    bool isMasked;
    bool isGraded = false;

    auto operator<=>(const Variant&) const = default;
  };

  /// Throws `base::Error` with the driver's complaint.
  explicit Program(Variant variant);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  /// `view` is what the target shows and `maskArea` what the mask's texture covers, both in the vertices' pixels.
  void Use(const Rect& view, const Rect& maskArea, ColumnMap columns = {}) const;
  /// For a graded variant, after `Use`.
  void SetGrade(const ColorGrade& grade) const;

 private:
  GLuint _name;
  GLint _view;
  GLint _maskArea;
  GLint _pictureColumns;
  GLint _grade[3];
};

}  // namespace tessaly::engine::gl
