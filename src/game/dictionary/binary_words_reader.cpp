/*
 * Finds a word's rank by walking a trie from node to node, one child address for each letter. Both
 * constructors set the bytes first and then table the nodes after the first three letters, since
 * building the table already reads the trie. A look-up starts from the table's node, or from the
 * root, and goes on until the text ends or a child is missing.
 */
#include "game/dictionary/binary_words_reader.h"

#include <algorithm>

#include "game/dictionary/language_helper.h"
#include "game/dictionary/words_list_utils.h"

namespace tessaly::game {

using WordsListUtils::kNodeHeaderSize;
using WordsListUtils::SizeOfAddress;

namespace {

/// In place of a file too short for its root: a root without children.
constexpr std::uint8_t kEmptyRoot[kNodeHeaderSize] = {};

// `RankAt` and `ChildIn` read a root header unchecked, and `ChildIn` subtracts its size from the
// file's, which would wrap for a shorter view.
base::ByteView WithRoot(base::ByteView bytes) {
  return bytes.size() < kNodeHeaderSize ? kEmptyRoot : bytes;
}

}  // namespace

BinaryWordsReader::BinaryWordsReader(std::shared_ptr<const base::MappedFile> file, const ILanguageHelper& converter,
                                     bool isOxford)
    : _bytes(WithRoot(file->View())), _converter(converter), _isOxford(isOxford) {
  TableFirstLetters(converter);
  // The table read nodes all over the file, which look-ups seldom come back to.
  file->ReleasePages();
  _owner = std::move(file);
}

BinaryWordsReader::BinaryWordsReader(base::Bytes bytes, const ILanguageHelper& converter, bool isOxford)
    : _converter(converter), _isOxford(isOxford) {
  const auto owned = std::make_shared<const base::Bytes>(std::move(bytes));
  // The view points into the shared heap copy, not into the reader, so it stays valid when the
  // reader is moved within a vector.
  _bytes = WithRoot(*owned);
  _owner = owned;
  TableFirstLetters(converter);
}

void BinaryWordsReader::TableFirstLetters(const ILanguageHelper& converter) {
  // Letter indexes from kNoLetter on stand for what is no letter.
  _tabledAlphabet = std::clamp<std::size_t>(converter.TotalCharacters(), 1, Alphabet::kNoLetter);
  std::vector<std::uint32_t> level{0};
  for (std::size_t letters = 0; letters < kTabledLetters; ++letters) {
    std::vector<std::uint32_t> next;
    next.reserve(level.size() * _tabledAlphabet);
    for (const std::uint32_t node : level) {
      for (std::size_t index = 0; index < _tabledAlphabet; ++index) {
        // Node 0 is the root only in the first round; later it marks a dead start, which must stay
        // 0 and not begin again from the root. Dead starts still fill their places, so that
        // positions match the keys of `AfterFirstLetters`.
        next.push_back(node == 0 && letters > 0 ? 0 : Child(static_cast<std::uint8_t>(index), node));
      }
    }
    level = std::move(next);
  }
  _afterFirstLetters = std::move(level);
}

BinaryWordsReader::Start BinaryWordsReader::AfterFirstLetters(std::string_view word) const {
  std::size_t offset = 0;
  std::size_t key = 0;
  for (std::size_t letters = 0; letters < kTabledLetters; ++letters) {
    if (offset == word.size()) return {0, 0};
    const std::uint8_t index = _converter.Next(word, offset);
    if (index >= _tabledAlphabet) return {0, 0};
    // With 26 letters, "cat" has the indexes 2, 0, 19 and so the key (2 * 26 + 0) * 26 + 19 =
    // 1371.
    key = key * _tabledAlphabet + index;
  }
  return {_afterFirstLetters[key], offset};
}

std::uint8_t BinaryWordsReader::GetRank(std::string_view word) const {
  std::uint8_t rank = 0;
  ContainsPrefix(word, rank);
  return rank;
}

bool BinaryWordsReader::ContainsPrefix(std::string_view prefix, std::uint8_t& rank) const {
  rank = 0;
  auto [node, offset] = AfterFirstLetters(prefix);
  // An offset of 0 means that the table was not used, and node 0 is then the root to walk from.
  if (offset != 0 && node == 0) return false;
  const base::ByteView bytes = _bytes;
  while (offset < prefix.size()) {
    const auto byte = static_cast<unsigned char>(prefix[offset]);
    std::uint8_t letterIndex = 0;
    if (byte < 0x80) {
      letterIndex = _converter.IndexOf(byte);
      ++offset;
    } else {
      // Through a copy, so that `offset` itself can stay in a register.
      std::size_t next = offset;
      letterIndex = _converter.Next(prefix, next);
      offset = next;
    }
    node = ChildIn(bytes, letterIndex, node);
    if (node == 0) return false;
  }
  rank = RankAt(node);
  return true;
}

}  // namespace tessaly::game
