#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/errors.h"

namespace tessaly::game {

/// A list of words kept as one text, each word found by where it starts: four bytes a word beside its letters, where a
/// view of each would take sixteen. Its words are views into that text, valid while the list lives.
class PackedWords {
 public:
  /// A word's place in the list, which lists of some of its words hold in place of views.
  using Index = std::uint32_t;

  class Iterator {
   public:
    using iterator_concept = std::random_access_iterator_tag;
    using iterator_category = std::input_iterator_tag;
    using value_type = std::string_view;
    using reference = std::string_view;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const PackedWords* words, std::size_t index) : _words(words), _index(index) {}

    std::string_view operator*() const { return (*_words)[_index]; }
    std::string_view operator[](difference_type offset) const { return (*_words)[_index + offset]; }
    Iterator& operator++() { return *this += 1; }
    Iterator operator++(int) { return std::exchange(*this, *this + 1); }
    Iterator& operator--() { return *this -= 1; }
    Iterator operator--(int) { return std::exchange(*this, *this - 1); }
    Iterator& operator+=(difference_type offset) {
      _index += offset;
      return *this;
    }
    Iterator& operator-=(difference_type offset) { return *this += -offset; }
    friend Iterator operator+(Iterator at, difference_type offset) { return at += offset; }
    friend Iterator operator+(difference_type offset, Iterator at) { return at += offset; }
    friend Iterator operator-(Iterator at, difference_type offset) { return at -= offset; }
    friend difference_type operator-(const Iterator& end, const Iterator& start) {
      return static_cast<difference_type>(end._index) - static_cast<difference_type>(start._index);
    }
    friend bool operator==(const Iterator& one, const Iterator& other) { return one._index == other._index; }
    friend auto operator<=>(const Iterator& one, const Iterator& other) { return one._index <=> other._index; }

   private:
    const PackedWords* _words = nullptr;
    std::size_t _index = 0;
  };

  PackedWords() = default;
  /// In their order, repeats included. Throws `base::ArgumentOutOfRangeError` past 4 GiB of letters.
  template <std::ranges::forward_range Range>
  explicit PackedWords(const Range& words) {
    std::size_t letters = 0;
    for (const std::string_view word : words) letters += word.size();
    if (letters > std::numeric_limits<Index>::max()) throw base::ArgumentOutOfRangeError("too many letters to pack");
    _letters.reserve(letters);
    _starts.reserve(std::ranges::distance(words) + 1);
    for (const std::string_view word : words) {
      _letters.append(word);
      _starts.push_back(static_cast<Index>(_letters.size()));
    }
  }

  std::size_t size() const { return _starts.empty() ? 0 : _starts.size() - 1; }
  bool empty() const { return size() == 0; }
  std::string_view operator[](std::size_t index) const {
    return {_letters.data() + _starts[index], _starts[index + 1] - _starts[index]};
  }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

 private:
  std::string _letters;
  /// One for each word, and one where the last ends.
  std::vector<Index> _starts{0};
};

}  // namespace tessaly::game
