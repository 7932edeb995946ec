/*
 * Reads and writes whole files and cuts text into pieces. The pieces are views into the text that
 * was passed in, so the caller must keep that text alive while using them.
 */
#include "words/text_file.h"

#include <fstream>
#include <stdexcept>

namespace tessaly::words {

std::string ReadText(const std::filesystem::path& path) {
  std::string text(std::filesystem::file_size(path), '\0');
  // A read that ends short of the expected size also counts as a failure.
  if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return text;
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::path written = path;
  written += ".tmp";
  // The flush brings out errors in buffered bytes before the test. The temporary stream is closed
  // when the condition ends, so the rename below moves a finished file.
  if (!std::ofstream(written, std::ios::binary).write(text.data(), std::ssize(text)).flush()) {
    throw std::runtime_error("cannot write " + written.string());
  }
  std::filesystem::rename(written, path);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) parts.push_back(text.substr(0, end));
    // Without a further separator `end` is the size of the text, and the minimum keeps the cut
    // within it.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parts;
}

std::vector<std::string_view> ContentLines(std::string_view text) {
  auto lines = Split(text, '\n');
  std::erase_if(lines, [](std::string_view line) { return line.starts_with('#'); });
  return lines;
}

}  // namespace tessaly::words
