/*
 * Runs patterns compiled by ICU over UTF-8 text. `Find`, `FindAll` and, through it, `Replace` rest
 * on `Search`, which copies the matched groups into `RegexMatch` objects. A match also shares the
 * compiled pattern, because `Group` needs it later to turn a name into a number.
 */
#include "base/regex.h"

#include <unicode/regex.h>

#include "base/errors.h"
#include "base/format.h"

namespace tessaly::base {

struct detail::CompiledRegex {
  std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {

// In ICU's own steps, which take about a millisecond each.
constexpr int kTimeLimit = 1000;

}  // namespace

std::optional<std::string> RegexMatch::Group(std::size_t number) const {
  return number < _groups.size() ? _groups[number] : std::nullopt;
}

// ICU reports a name the pattern lacks through `status`, which becomes an empty result here.
std::optional<std::string> RegexMatch::Group(std::string_view name) const {
  UErrorCode status = U_ZERO_ERROR;
  const int number = _regex->pattern->groupNumberFromName(icu::UnicodeString::fromUTF8(name), status);
  return U_SUCCESS(status) ? Group(number) : std::nullopt;
}

Regex::Regex(std::string_view pattern) {
  UErrorCode status = U_ZERO_ERROR;
  auto compiled = std::make_shared<detail::CompiledRegex>();
  compiled->pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), 0, status));
  if (U_FAILURE(status)) throw FormatError(Format("bad regular expression {0}: {1}", pattern, u_errorName(status)));
  _compiled = std::move(compiled);
}

std::optional<RegexMatch> Regex::Find(std::string_view text) const {
  std::vector<RegexMatch> matches = Search(text, 1);
  return matches.empty() ? std::nullopt : std::optional(std::move(matches.front()));
}

std::vector<RegexMatch> Regex::FindAll(std::string_view text) const {
  return Search(text, text.npos);
}

// Copies the gap before a match, then the replacement, and moves `copied` past the match.
// Replacing "b" by "x" in "abcb" finds offsets 1 and 3, appends "ax" and "cx", and leaves an empty
// tail.
std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  std::string result;
  std::size_t copied = 0;
  for (const RegexMatch& match : FindAll(text)) {
    result.append(text.substr(copied, match.Offset() - copied)).append(replacement);
    copied = match.Offset() + match.Text().size();
  }
  return result.append(text.substr(copied));
}

std::vector<RegexMatch> Regex::Search(std::string_view text, std::size_t limit) const {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUTextPointer input(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
  const std::unique_ptr<icu::RegexMatcher> matcher(_compiled->pattern->matcher(status));
  // ICU calls do nothing once `status` holds a failure, so this one check covers opening the text
  // and creating the matcher.
  if (U_FAILURE(status)) return {};
  matcher->reset(input.getAlias()).setTimeLimit(kTimeLimit, status);

  std::vector<RegexMatch> matches;
  // `find` returns false on a failure too, such as the time limit, so the loop ends and keeps the
  // matches gathered before it.
  while (matches.size() < limit && matcher->find(status)) {
    RegexMatch& match = matches.emplace_back();
    match._regex = _compiled;
    match._offset = matcher->start64(status);
    match._groups.resize(matcher->groupCount() + 1);
    for (int group = 0; group <= matcher->groupCount(); ++group) {
      // The input is opened as UTF-8, so ICU's positions are byte offsets that fit `substr`. The
      // start is -1 for a group that took no part, which leaves its entry empty.
      const std::int64_t start = matcher->start64(group, status);
      if (start >= 0) match._groups[group] = text.substr(start, matcher->end64(group, status) - start);
    }
  }
  return matches;
}

}  // namespace tessaly::base
