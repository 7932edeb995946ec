#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::words {

/// One of the curated lists: words separated by spaces, where `stem*` stands for every word that begins with the stem
/// and `*stem*` for every word that holds it.
class WordSet {
 public:
  explicit WordSet(const std::filesystem::path& path);

  bool Contains(std::string_view word) const;

 private:
  std::set<std::string, std::less<>> _words;
  std::vector<std::string> _beginnings;
  std::vector<std::string> _infixes;
};

}  // namespace tessaly::words
