/*
 * Splits text into runs that carry their neighbouring tags, then shapes each run and joins them
 * again in visual or logical order. The applying methods store that result and split it anew,
 * after which the parts and the substring positions refer to the shaped text, and constructing in
 * the same direction returns the stored string.
 */
#include "presentation/arabic/arabic_tagged_string.h"

#include <algorithm>

#include "base/strings.h"
#include "base/unicode.h"
#include "engine/text/arabic_shaper.h"

namespace tessaly::presentation {
namespace {

std::string InTags(const ArabicTaggedStringPart& run, const std::string& text) {
  // An empty piece, as before a leading line feed, leaves no empty pair of tags behind.
  return text.empty() ? text : run.OpenTag + text + run.CloseTag;
}

}  // namespace

ArabicTaggedString::ArabicTaggedString(std::string_view text, std::vector<std::string> tags) : _tags(std::move(tags)) {
  Split(text);
}

std::string ArabicTaggedString::ConstructLtr() const {
  if (_constructedLtr) return *_constructedLtr;
  // The runs turn round within each paragraph; the paragraphs keep their order.
  std::vector<std::string> paragraphs(1);
  // The first piece of a run joins the current paragraph and each later piece opens a new one.
  // Runs A, B1\nB2 and C give B1 A, then C B2.
  for (const ArabicTaggedStringPart& run : _parts) {
    const std::vector<std::string> pieces = base::Split(engine::ShapeArabic(run.Value, {.reverse = true}), '\n');
    for (const std::string& piece : pieces) {
      if (&piece != &pieces.front()) paragraphs.emplace_back();
      paragraphs.back().insert(0, InTags(run, piece));
    }
  }
  return base::Join(paragraphs, "\n");
}

std::string ArabicTaggedString::ConstructRtl() const {
  if (_constructedRtl) return *_constructedRtl;
  return base::Join(_parts, "", [](const ArabicTaggedStringPart& run) {
    return InTags(run, engine::ShapeArabic(run.Value, {.reverse = false}));
  });
}

void ArabicTaggedString::ApplyAndSplitLtr() {
  _constructedLtr = ConstructLtr();
  Split(*_constructedLtr);
}

void ArabicTaggedString::ApplyAndSplitRtl() {
  _constructedRtl = ConstructRtl();
  Split(*_constructedRtl);
}

std::string ArabicTaggedString::Substring(int startIndex, int length, bool addTags) const {
  std::string result;
  for (const ArabicTaggedStringPart& run : _parts) {
    const int first = std::max(startIndex, run.StartIndex);
    const int end = std::min(startIndex + length, run.EndIndex + 1);
    if (first >= end) continue;
    // Positions count characters, not bytes, hence the detour through UTF-32. For a run at 5 to 9,
    // a start of 3 and length of 4 give the range 5 to 7, so its first two characters.
    const std::string piece = base::ToUtf8(base::ToUtf32(run.Value).substr(first - run.StartIndex, end - first));
    result += addTags ? InTags(run, piece) : piece;
  }
  return result;
}

void ArabicTaggedString::Split(std::string_view text) {
  FillParts(text);
  ConnectTagsToStrings();
  // The tags may go only now, since connecting them relies on their standing next to the runs.
  std::erase_if(_parts, [](const ArabicTaggedStringPart& part) { return part.IsTag; });
}

void ArabicTaggedString::FillParts(std::string_view text) {
  _parts.clear();
  int position = 0;
  std::size_t start = 0;
  for (std::size_t end = 1; end <= text.size(); ++end) {
    const std::string_view value = text.substr(start, end - start);
    const bool isTag = IsTag(value);
    // A piece ends where it forms a tag, before the next '<' or at the end of the text. So
    // ab<b>c</b> gives ab at 0 to 1, the tag, c at 2 to 2 and the closing tag.
    if (!isTag && end < text.size() && text[end] != '<') continue;
    ArabicTaggedStringPart& part = _parts.emplace_back();
    part.Value = value;
    part.IsTag = isTag;
    part.IsCloseTag = isTag && value[1] == '/';
    part.StartIndex = position;
    if (!isTag) position += static_cast<int>(base::CharacterCount(value));
    part.EndIndex = isTag ? position : position - 1;
    start = end;
  }
}

void ArabicTaggedString::ConnectTagsToStrings() {
  for (std::size_t index = 1; index < _parts.size(); ++index) {
    ArabicTaggedStringPart& before = _parts[index - 1];
    ArabicTaggedStringPart& after = _parts[index];
    // In <b><i>x</i></b> the run x gets the inner pair; the outer tags land on tag parts and are
    // erased with them.
    if (before.IsTag && !before.IsCloseTag) after.OpenTag = before.Value;
    if (after.IsCloseTag) before.CloseTag = after.Value;
  }
}

bool ArabicTaggedString::IsTag(std::string_view text) const {
  if (!text.starts_with('<') || !text.ends_with('>')) return false;
  return _tags.empty() || std::ranges::any_of(_tags, [&](const std::string& tag) { return base::Contains(text, tag); });
}

}  // namespace tessaly::presentation
