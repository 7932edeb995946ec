#include "words/trie_builder.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "game/dictionary/words_list_utils.h"

namespace tessaly::words {
namespace {

namespace format = game::WordsListUtils;

/// Writes children before their parent, so that equal subtrees have equal bytes and are stored once. That keeps the
/// file small enough for the processor's cache.
class TrieBuilder {
 public:
  base::Bytes Build(const RankedWords& words) {
    constexpr std::size_t kRoomForRoot = format::kNodeHeaderSize + 26 * format::SizeOfAddress;
    _file.resize(kRoomForRoot);
    auto next = words.begin();
    const base::Bytes root = Encode("", next, words.end());
    std::ranges::copy(root, _file.begin());
    if (_file.size() > format::kMaxFileSize) throw std::runtime_error("too many words for one trie");
    return std::move(_file);
  }

 private:
  using Iterator = RankedWords::const_iterator;

  /// The node of `prefix`. Consumes the words that begin with it.
  base::Bytes Encode(std::string_view prefix, Iterator& next, Iterator end) {
    base::Bytes node(format::kNodeHeaderSize);
    if (next != end && next->first == prefix) node[0] = (next++)->second;
    while (next != end && next->first.starts_with(prefix)) {
      const std::string_view childPrefix = std::string_view(next->first).substr(0, prefix.size() + 1);
      const auto letter = static_cast<std::uint8_t>(childPrefix.back() - 'a');
      if (node[2] == 0) node[1] = letter;
      node[2] = static_cast<std::uint8_t>(letter - node[1] + 1);
      node.resize(format::kNodeHeaderSize + node[2] * format::SizeOfAddress);
      std::size_t slot = node.size() - format::SizeOfAddress;
      format::SerializeAddress(node, Store(Encode(childPrefix, next, end)), slot);
    }
    return node;
  }

  std::uint32_t Store(const base::Bytes& node) {
    const auto [entry, isNew] = _offsets.emplace(base::AsText(node), static_cast<std::uint32_t>(_file.size()));
    if (isNew) _file.insert(_file.end(), node.begin(), node.end());
    return entry->second;
  }

  base::Bytes _file;
  std::unordered_map<std::string, std::uint32_t> _offsets;
};

}  // namespace

base::Bytes BuildTrie(const RankedWords& words) {
  return TrieBuilder().Build(words);
}

}  // namespace tessaly::words
