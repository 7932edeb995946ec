#pragma once

#include <memory>

#include "base/bytes.h"
#include "base/files.h"
#include "game/dictionary/alphabet.h"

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
class BinaryWordsReader final : public IWordsListReader {
 public:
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
  std::uint32_t Child(std::uint8_t letterIndex, std::uint32_t node) const;

  /// What holds `_bytes`.
  std::shared_ptr<const void> _owner;
  base::ByteView _bytes;
  Alphabet _converter;
  bool _isOxford;
};

}  // namespace tessaly::game
