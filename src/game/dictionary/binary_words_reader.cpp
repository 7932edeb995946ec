#include "game/dictionary/binary_words_reader.h"

#include "game/dictionary/words_list_utils.h"

namespace tessaly::game {

using WordsListUtils::kNodeHeaderSize;
using WordsListUtils::SizeOfAddress;

namespace {

/// In place of a file too short for its root: a root without children.
constexpr std::uint8_t kEmptyRoot[kNodeHeaderSize] = {};

base::ByteView WithRoot(base::ByteView bytes) {
  return bytes.size() < kNodeHeaderSize ? kEmptyRoot : bytes;
}

}  // namespace

BinaryWordsReader::BinaryWordsReader(std::shared_ptr<const base::MappedFile> file, const ILanguageHelper& converter,
                                     bool isOxford)
    : _bytes(WithRoot(file->View())), _converter(converter), _isOxford(isOxford) {
  _owner = std::move(file);
}

BinaryWordsReader::BinaryWordsReader(base::Bytes bytes, const ILanguageHelper& converter, bool isOxford)
    : _converter(converter), _isOxford(isOxford) {
  const auto owned = std::make_shared<const base::Bytes>(std::move(bytes));
  _bytes = WithRoot(*owned);
  _owner = owned;
}

std::uint8_t BinaryWordsReader::GetRank(std::string_view word) const {
  std::uint8_t rank = 0;
  ContainsPrefix(word, rank);
  return rank;
}

bool BinaryWordsReader::ContainsPrefix(std::string_view prefix, std::uint8_t& rank) const {
  rank = 0;
  std::uint32_t node = 0;
  for (std::size_t offset = 0; offset < prefix.size();) {
    node = Child(_converter.Next(prefix, offset), node);
    if (node == 0) return false;
  }
  rank = RankAt(node);
  return true;
}

std::uint32_t BinaryWordsReader::Child(std::uint8_t letterIndex, std::uint32_t node) const {
  // Unsigned, so that a letter before the first slot is out of range too.
  const std::size_t slot = std::size_t{letterIndex} - _bytes[node + 1];
  if (slot >= _bytes[node + 2]) return 0;
  const std::size_t position = node + kNodeHeaderSize + slot * SizeOfAddress;
  if (position + SizeOfAddress > _bytes.size()) return 0;
  const std::uint32_t child = WordsListUtils::DeserializeAddress(_bytes, position);
  return child + kNodeHeaderSize <= _bytes.size() ? child : 0;
}

}  // namespace tessaly::game
