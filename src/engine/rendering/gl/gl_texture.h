#pragma once

#include <cstddef>
#include <optional>

#include "engine/drawing/pixel_form.h"
#include "engine/drawing/texture.h"
#include "engine/rendering/gl/gl_object.h"
#include "engine/rendering/gl/gl_program.h"
#include "engine/rendering/sampled_columns.h"

namespace tessaly::engine::gl {

/// The driver's copy of a texture.
class TextureCopy final : public Texture::DeviceCopy {
 public:
  /// Brings the texture's copy up to date and binds it to the active unit. A picture that is `drawnSmall` gets its mip
  /// levels, and keeps them from then on.
  static TextureCopy& Bind(Texture& texture, bool drawnSmall = false);
  /// The same for a texture about to be drawn into, which then holds all four channels.
  static TextureCopy& BindAsTarget(Texture& texture);

  /// Held in the narrowest `PixelForm` that keeps its pixels, unless not `mayNarrow`: a quarter of the memory for
  /// white shapes and glyphs, spread over the four channels, and half for shades of grey.
  TextureCopy(const Texture& texture, bool withMips, bool mayNarrow = true);

  /// Whether a copy of the texture can be filled a band of rows at a time: a picture of one level, not compressed.
  static bool CanFillInPieces(const Texture& texture);
  /// Makes the texture's copy with no rows filled yet, and its mip levels of our own making when it is `drawnSmall`.
  /// Until `FillMore` has filled all of them, `Bind` fills the rest before anything draws with it. A picture drawn
  /// small enough never to sample its largest levels may leave out that many, `leftOutLevels`: sampled with the same
  /// coordinates, the copy then gives the pixels it gave with them, in a quarter of the memory for each. One of which
  /// only some `columns` show holds those alone, as `ColumnsToHold` chose them.
  static TextureCopy& BeginInPieces(Texture& texture, bool drawnSmall, int leftOutLevels = 0,
                                    std::optional<ColumnSpan> columns = std::nullopt);
  /// The columns that a copy of a large picture holds where only the `sampled` ones show: those with the columns
  /// that smoothing reads beside them at its smallest level, and a margin for a small move, from and to columns on
  /// which every level starts one of its own, so that each level holds the same pixels as the whole picture's. All
  /// of them where that would save little, or where the picture could not be decoded again to show more.
  static ColumnSpan ColumnsToHold(const Texture& texture, ColumnSpan sampled, int leftOutLevels);
  /// Fills the next rows, about `budget` bytes of the picture's, and takes them off it; true once all are filled.
  bool FillMore(Texture& texture, std::size_t& budget);
  bool IsFilled() const { return _filledRows == _rows; }

  GLuint Name() const { return _name; }
  /// False for a compressed format that the driver does not have.
  bool IsDrawable() const { return _isDrawable; }
  /// Rises whenever the pixels change, and is never the same for two copies.
  std::uint64_t Revision() const { return _revision; }
  void CountChange();

  /// A picture gets the mip levels of the driver's making only once it is drawn small enough to sample one of them,
  /// so that one drawn at about its size holds no more than its own pixels.
  bool HasMips() const { return _hasMips; }
  PixelForm Form() const { return _form; }
  /// How many of the picture's largest levels the copy leaves out.
  int LeftOutLevels() const { return _leftOutLevels; }
  /// The columns of the picture that the copy holds, all of them unless it began in pieces with fewer.
  ColumnSpan Columns() const { return _columns; }
  /// How the copy's column coordinate follows from the picture's. One that holds every column maps each to itself,
  /// exactly.
  ColumnMap MapOfColumns() const;

 private:
  struct InPieces {};

  TextureCopy(const Texture& texture, bool withMips, int leftOutLevels, ColumnSpan columns, InPieces);
  /// Binds it and sets how it samples and what it holds, before any level is given.
  void Configure(const Texture& texture, bool withMips, bool mayNarrow, int leftOutLevels = 0);
  void AddMips(const Texture& texture);
  /// The rows `[first, first + count)` of every level that it has, from the picture's first level.
  void FillBand(const Texture& texture, int first, int count) const;

  TextureName _name;
  bool _isDrawable = true;
  bool _hasMips = false;
  PixelForm _form = PixelForm::Colour;
  int _leftOutLevels = 0;
  ColumnSpan _columns;
  /// The picture's width.
  int _width = 0;
  std::uint64_t _revision = 0;
  /// Of the first level, filled from the top.
  int _filledRows = 0;
  int _rows = 0;
};

/// Pixels to draw into and then sample, one for one.
class Sheet {
 public:
  /// Makes it at least that large, and binds it to the active unit. What it held may be lost.
  void Reserve(Vec2 size);

  GLuint Name() const { return _name; }
  Vec2 Size() const { return _size; }

 private:
  TextureName _name;
  Vec2 _size;
};

}  // namespace tessaly::engine::gl
