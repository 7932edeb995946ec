/*
 * Takes paths apart as text, without asking the file system whether they exist.
 */
#include "storage/zvr/data_utils.h"

namespace tessaly::storage {

std::string DataUtils::GetDirectoryName(const std::filesystem::path& path) {
  // The empty last part adds a closing slash, so "a/b", "a/b/" and "a/b/." become the same path
  // and give "b".
  return (std::filesystem::current_path() / path / "").lexically_normal().parent_path().filename();
}

std::string DataUtils::ToAssetsPath(std::string_view path) {
  const std::size_t start = path.find("Assets/");
  return std::string(start == std::string_view::npos ? path : path.substr(start));
}

std::pair<std::string, std::string> DataUtils::SeparatePath(std::string_view path) {
  // "/" and "a" both give two empty parts, while "ab" gives "" and "ab".
  if (path.size() <= 1) return {};
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {"", std::string(path)};
  return {std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

}  // namespace tessaly::storage
