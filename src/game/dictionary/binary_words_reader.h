#pragma once

#include <bit>
#include <cstring>
#include <memory>
#include <vector>

#include "base/bytes.h"
#include "base/files.h"
#include "game/dictionary/alphabet.h"
#include "game/dictionary/words_list_utils.h"

namespace tessaly::game {

/// Looks words up, exactly as they are given. A rank is 0 for what is no word; otherwise the lower, the commoner.
class IWordsListReader {
 public:
  virtual ~IWordsListReader() = default;

  /// Whether this is the second list.
  virtual bool IsOxford() const = 0;
  virtual std::uint8_t GetRank(std::string_view word) const = 0;
  /// Whether some word begins with `prefix`. `rank` is that of the prefix itself.
  virtual bool ContainsPrefix(std::string_view prefix, std::uint8_t& rank) const = 0;

  bool Contains(std::string_view word) const { return GetRank(word) != 0; }
  bool ContainsWordPrefix(std::string_view prefix) const {
    std::uint8_t rank = 0;
    return ContainsPrefix(prefix, rank);
  }
};

/// Reads a trie file in place; words_list_utils.h describes it. A damaged file lacks words, and does no other harm.
/// The nodes after every start of three letters are kept in a table, which a look-up takes in place of the walk's first
/// three steps: of under 100 KB, it stays in the cache, where the nodes that it stands for are spread over the file.
class BinaryWordsReader final : public IWordsListReader {
 public:
  /// The letters that the table stands for at the start of a word.
  static constexpr std::size_t kTabledLetters = 3;

  /// The shipped file, of which a look-up reads a few nodes: mapped, it takes only the pages of those.
  BinaryWordsReader(std::shared_ptr<const base::MappedFile> file, const ILanguageHelper& converter, bool isOxford);
  BinaryWordsReader(base::Bytes bytes, const ILanguageHelper& converter, bool isOxford);

  bool IsOxford() const override { return _isOxford; }
  std::uint8_t GetRank(std::string_view word) const override;
  bool ContainsPrefix(std::string_view prefix, std::uint8_t& rank) const override;

  /// For walking the trie letter by letter from the root, which is node 0. Gives 0 when the letter has no child.
  std::uint32_t GetAddress(char16_t letter, std::uint32_t node) const {
    return Child(_converter.IndexOf(letter), node);
  }
  std::uint8_t RankAt(std::uint32_t node) const { return _bytes[node]; }

 private:
  std::uint32_t Child(std::uint8_t letterIndex, std::uint32_t node) const { return ChildIn(_bytes, letterIndex, node); }
  /// Takes the bytes by value, so that a loop keeps their start and size in registers.
  static std::uint32_t ChildIn(base::ByteView bytes, std::uint8_t letterIndex, std::uint32_t node);
  void TableFirstLetters(const ILanguageHelper& converter);
  struct Start {
    std::uint32_t node;
    /// Past the letters that `node` comes after.
    std::size_t offset;
  };
  /// The node after the word's first letters, 0 when no word starts so; or the root before the first letter when the
  /// table cannot tell: for a shorter word, or one that starts with what is no letter.
  Start AfterFirstLetters(std::string_view word) const;

  /// What holds `_bytes`.
  std::shared_ptr<const void> _owner;
  base::ByteView _bytes;
  Alphabet _converter;
  bool _isOxford;
  /// The letters of the language, whose indexes the table counts in.
  std::size_t _tabledAlphabet = 0;
  /// By the indexes of the first letters, as the digits of a number in base `_tabledAlphabet`, the node after them.
  std::vector<std::uint32_t> _afterFirstLetters;
};

/// Here, so that the walks inline it.
inline std::uint32_t BinaryWordsReader::ChildIn(base::ByteView bytes, std::uint8_t letterIndex, std::uint32_t node) {
  using WordsListUtils::kNodeHeaderSize;
  using WordsListUtils::SizeOfAddress;
  // Unsigned, so that a letter before the first slot is out of range too.
  const std::size_t slot = std::size_t{letterIndex} - bytes[node + 1];
  if (slot >= bytes[node + 2]) return 0;
  const std::size_t position = node + kNodeHeaderSize + slot * SizeOfAddress;
  std::uint32_t child = 0;
  if (position + sizeof child <= bytes.size() && std::endian::native == std::endian::little) {
    // The address and the byte after it at once.
    std::memcpy(&child, bytes.data() + position, sizeof child);
    child &= 0xFFFFFF;
  } else {
    if (position + SizeOfAddress > bytes.size()) return 0;
    child = WordsListUtils::DeserializeAddress(bytes, position);
  }
  // A node's header lies inside the file. Unsigned, so that 0, which is no child, fails the test too.
  return child - 1 < bytes.size() - kNodeHeaderSize ? child : 0;
}

}  // namespace tessaly::game
