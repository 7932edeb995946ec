#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::base {

namespace detail {
struct CompiledRegex;
}

/// One match of a `Regex`. It holds copies, so it may outlive the text.
class RegexMatch {
 public:
  const std::string& Text() const { return *_groups[0]; }
  /// In bytes from the start of the text.
  std::size_t Offset() const { return _offset; }

  /// Nothing for a group that does not exist or took no part in the match.
  std::optional<std::string> Group(std::size_t number) const;
  std::optional<std::string> Group(std::string_view name) const;

 private:
  friend class Regex;

  std::shared_ptr<const detail::CompiledRegex> _regex;
  std::vector<std::optional<std::string>> _groups;
  std::size_t _offset = 0;
};

/// A regular expression in ICU's syntax, with named groups as `(?<name>...)` and flags as `(?i)`. One instance serves
/// any number of threads. A search that backtracks without end is given up and finds nothing.
class Regex {
 public:
  /// Throws `FormatError` for a malformed pattern.
  explicit Regex(std::string_view pattern);

  /// Whether it matches anywhere in the text.
  bool IsMatch(std::string_view text) const { return Find(text).has_value(); }
  std::optional<RegexMatch> Find(std::string_view text) const;
  std::vector<RegexMatch> FindAll(std::string_view text) const;

  /// Replaces every match by `replacement`, taken literally.
  std::string Replace(std::string_view text, std::string_view replacement) const;

 private:
  std::vector<RegexMatch> Search(std::string_view text, std::size_t limit) const;

  std::shared_ptr<const detail::CompiledRegex> _compiled;
};

}  // namespace tessaly::base
