#pragma once

#include <string_view>

namespace tessaly::level_tools {

/// Calls `visit(line, number)` for each line that is not empty. Lines end in CR, LF or both, and count from 1.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
  std::size_t start = 0;
  for (int number = 1; start < text.size(); ++number) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (end > start) visit(text.substr(start, end - start), number);
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
  }
}

}  // namespace tessaly::level_tools
