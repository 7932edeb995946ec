#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::presentation {

/// A run of text or a tag. Positions count the characters of the text without its tags.
struct ArabicTaggedStringPart {
  bool IsTag = false;
  bool IsCloseTag = false;
  std::string Value;
  int StartIndex = 0;
  /// Of the last character.
  int EndIndex = 0;
  std::string OpenTag;
  std::string CloseTag;
};

/// Arabic text with rich-text tags, split into runs so that shaping and reversing leave each tag around its words.
/// Only the pair directly around a run is kept.
class ArabicTaggedString {
 public:
  /// With `tags`, only what contains one of those markers counts as a tag.
  explicit ArabicTaggedString(std::string_view text, std::vector<std::string> tags = {});

  const std::vector<ArabicTaggedStringPart>& Parts() const { return _parts; }

  /// Shaped and in visual order, for a left-to-right label.
  std::string ConstructLtr() const;
  /// Shaped and in logical order.
  std::string ConstructRtl() const;
  /// These keep the result, and make the parts describe it.
  void ApplyAndSplitLtr();
  void ApplyAndSplitRtl();

  /// A range of the visible characters; with `addTags` each piece comes inside the tags of its run.
  std::string Substring(int startIndex, int length, bool addTags) const;

 private:
  void Split(std::string_view text);
  void FillParts(std::string_view text);
  void ConnectTagsToStrings();
  bool IsTag(std::string_view text) const;

  std::vector<ArabicTaggedStringPart> _parts;
  std::vector<std::string> _tags;
  std::optional<std::string> _constructedLtr;
  std::optional<std::string> _constructedRtl;
};

}  // namespace tessaly::presentation
