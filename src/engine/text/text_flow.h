#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace tessaly::engine {

/// For each character, whether a line may start with it.
std::vector<bool> FindLineStarts(std::u32string_view text);

/// A stretch of a paragraph that no line breaks inside: how wide it is, and the room after it when another piece
/// follows on its line.
struct LinePiece {
  float width = 0;
  float gap = 0;
};

/// How many pieces each line takes when every line is filled as far as `width` allows; a piece wider than that has a
/// line of its own.
std::vector<int> FillLines(std::span<const LinePiece> pieces, float width);

/// As many lines as filling at `width` gives, but of about the same width: the pieces filled at the narrowest width,
/// found to half a unit, that needs no more lines. A paragraph set this way leaves no word alone under a full line.
std::vector<int> BalanceLines(std::span<const LinePiece> pieces, float width);

struct DirectedCharacter {
  std::size_t index = 0;
  bool runsLeftward = false;
};

/// Which way a line runs as a whole.
enum class LineDirection {
  RightToLeft,
  /// The way of its first letter that has one, and left to right when none has: how text from outside reads, whatever
  /// the language around it.
  OfItsFirstLetter,
};

/// The characters of one line as they stand from left to right.
std::vector<DirectedCharacter> OrderLine(std::u32string_view line, LineDirection direction);

/// Where a line starts in its text, and how many characters it has.
struct LineExtent {
  std::size_t first = 0;
  std::size_t count = 0;
};

/// A line of a paragraph as it stands from left to right. Indices count from the line's first character.
struct OrderedLine {
  std::vector<DirectedCharacter> characters;
  /// The way of its paragraph.
  bool runsFromTheRight = false;
};

/// Orders each line of `text` as a part of its paragraph: each paragraph, up to and with its line feed, runs the way of
/// its first letter that has one (left to right when none has), its directions are resolved over the whole paragraph,
/// and then each line, broken where the logical text was, is put in the order that its runs read. The lines are in
/// order, and none spans two paragraphs.
std::vector<OrderedLine> OrderLines(std::u32string_view text, std::span<const LineExtent> lines);

/// The bracket or sign that faces the other way, or the character itself.
char32_t Mirrored(char32_t character);

}  // namespace tessaly::engine
