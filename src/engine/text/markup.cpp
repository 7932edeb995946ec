/*
 * Splits marked-up text into plain characters and spans of style. The reader keeps the style in
 * force in `_style`; a tag changes it and starts a span at the current end of the characters. A
 * tag that cannot be read stays in the text as it was written. Reading stops at a limit of
 * characters or bytes, and the end is then replaced by an ellipsis.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/unicode.h"

namespace tessaly::engine {
namespace {

constexpr char32_t kObjectCharacter = 0xFFFC;
/// Keeps a text full of stray "<" from being searched to its end for each of them.
constexpr std::size_t kLongestTag = 128;
constexpr std::size_t kBytesPerCharacter = 64;
constexpr char32_t kEllipsis = 0x2026;

/// The value of `name=value` among the blank-separated words of a tag, without quotes.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  while (!tag.empty()) {
    std::string_view word = tag.substr(0, tag.find(' '));
    tag.remove_prefix(std::min(tag.size(), word.size() + 1));
    // The '=' must follow the name directly, so "size" does not match "sizes=3".
    if (!word.starts_with(name) || !word.substr(name.size()).starts_with('=')) continue;
    word.remove_prefix(name.size() + 1);
    const bool isQuoted = word.size() >= 2 && word.front() == '"' && word.back() == '"';
    return isQuoted ? word.substr(1, word.size() - 2) : word;
  }
  return {};
}

std::optional<int> ParseWhole(std::string_view text, int radix) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, radix);
  // The number must fill the whole text: "12" is read, while "12x" and an empty text give nothing.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<TextLength> ParseLength(std::string_view text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The parser also accepts "inf" and "nan", which no layout could use.
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
  const std::string_view unit(end, text.data() + text.size());
  if (unit.empty() || unit == "px") return TextLength{number, 0};
  if (unit == "em") return TextLength{0, number};
  // A percentage is a share of the font size: "50%" gives 0.5 em.
  if (unit == "%") return TextLength{0, number / 100};
  return std::nullopt;
}

class MarkupReader {
 public:
  StyledText Read(std::string_view text, bool readsTags, std::size_t mostCharacters) {
    // There is one span from the start on, and CutOff leaves at least one, so `back()` is always
    // valid.
    _text.spans.emplace_back();
    // Tags are short, so a text that reads as few characters from many bytes is cut too.
    const std::size_t mostBytes = mostCharacters * kBytesPerCharacter;
    for (std::size_t offset = 0; offset < text.size();) {
      if (_text.characters.size() >= mostCharacters || offset >= mostBytes) {
        CutOff();
        break;
      }
      if (readsTags && text[offset] == '<') {
        const std::size_t length = text.substr(offset + 1, kLongestTag).find('>');
        if (length != std::string_view::npos && ReadTag(text.substr(offset + 1, length))) {
          // Steps over the tag and its two brackets: 3 bytes for "<b>", where the length is 1.
          offset += length + 2;
          continue;
        }
      }
      _text.characters += base::NextCharacter(text, offset);
    }
    return std::move(_text);
  }

 private:
  bool ReadTag(std::string_view tag) {
    const bool closes = tag.starts_with('/');
    if (closes) tag.remove_prefix(1);
    const std::string_view name = tag.substr(0, tag.find_first_of("= "));
    const std::string_view value = Attribute(tag, name);

    if (tag == "b") return Nest(_style.isBold, _outerBold, closes, std::optional(true));
    if (tag == "i") return Nest(_style.isItalic, _outerItalic, closes, std::optional(true));
    if (name == "size") return Nest(_style.size, _outerSizes, closes, ParseLength(value));
    if (name == "cspace") return Nest(_style.spacing, _outerSpacings, closes, ParseLength(value));
    if (name == "color") {
      const std::optional<Color> color = Color::Parse(value);
      // A new or closed colour ends an earlier alpha. This must come before Nest, which copies the
      // style into the new span. An unreadable colour changes nothing.
      if (closes || color) _style.alpha.reset();
      return Nest(_style.color, _outerColors, closes, color);
    }
    if (name == "alpha") return ReadAlpha(value, closes);
    if (closes) return false;
    if (name == "space") return ReadSpace(value);
    if (name == "sprite") return ReadSprite(tag, value);
    if (tag == "br") _text.characters += U'\n';
    return tag == "br";
  }

  /// What is left is cut off behind an ellipsis, which takes the place of the last character and its style.
  void CutOff() {
    // Tags alone can use up the byte limit; then there is no character to replace.
    if (_text.characters.empty()) return;
    _text.characters.back() = kEllipsis;
    while (_text.spans.size() > 1 && _text.spans.back().start >= _text.characters.size()) _text.spans.pop_back();
    SpanStyle& last = _text.spans.back().style;
    // The replaced character may have been a sprite's placeholder, and the ellipsis must not be
    // drawn as that sprite.
    last.sprite.reset();
  }

  /// A closing tag without an opening one is dropped.
  template <class Field, class Value>
  bool Nest(Field& field, std::vector<Field>& outer, bool closes, const std::optional<Value>& value) {
    if (!closes) {
      if (!value) return false;
      // Each property has its own stack, so tags may overlap, as in "<b>x<i>y</b>z</i>". In
      // "<size=20>a<size=50%>b</size>c" the c is back at 20.
      outer.push_back(field);
      field = *value;
    } else if (!outer.empty()) {
      field = outer.back();
      outer.pop_back();
    }
    StartSpan();
    return true;
  }

  bool ReadAlpha(std::string_view value, bool closes) {
    const auto alpha = value.size() == 3 && value[0] == '#' ? ParseWhole(value.substr(1), 16) : std::nullopt;
    if (!alpha && !closes) return false;
    // "#80" is 128 / 255, about 0.5. Alpha has no stack: closing it removes the value, whatever
    // was set before.
    _style.alpha = alpha ? std::optional(*alpha / 255.0f) : std::nullopt;
    StartSpan();
    return true;
  }

  bool ReadSpace(std::string_view value) {
    const std::optional<TextLength> length = ParseLength(value);
    if (!length) return false;
    TextLength& indent = StartSpan().indent;
    // Spaces add up while no character comes between them: "<space=10><space=1em>" gives one
    // indent of 10 units and 1 em.
    indent = {indent.units + length->units, indent.ems + length->ems};
    return true;
  }

  bool ReadSprite(std::string_view tag, std::string_view value) {
    const std::optional<int> index = ParseWhole(value, 10);
    if (!index) return false;
    SpanStyle& style = StartSpan();
    style.sprite = index;
    const std::optional<Color> tint = Color::Parse(Attribute(tag, "color"));
    if (tint || Attribute(tag, "tint") == "1") style.spriteTint = tint;
    _text.characters += kObjectCharacter;
    // The sprite's span holds just its one placeholder character; the text behind it starts again
    // from `_style`, which never has a sprite.
    StartSpan();
    return true;
  }

  /// A span that is still empty is taken over, with its indent.
  SpanStyle& StartSpan() {
    // The returned reference holds only until the next span is added, which may move them all. The
    // indent is kept only in the span, so it does not pass on to later ones.
    if (_text.spans.back().start != _text.characters.size()) _text.spans.push_back({_text.characters.size()});
    SpanStyle& style = _text.spans.back().style;
    const TextLength indent = style.indent;
    style = _style;
    style.indent = indent;
    return style;
  }

  StyledText _text;
  SpanStyle _style;
  std::vector<bool> _outerBold;
  std::vector<bool> _outerItalic;
  std::vector<TextLength> _outerSizes;
  std::vector<TextLength> _outerSpacings;
  std::vector<std::optional<Color>> _outerColors;
};

}  // namespace

StyledText ParseMarkup(std::string_view text, bool readsTags, std::size_t mostCharacters) {
  // A limit of 0 counts as 1; otherwise a cut text would come back empty, without even its
  // ellipsis.
  return MarkupReader().Read(text, readsTags, std::max<std::size_t>(mostCharacters, 1));
}

}  // namespace tessaly::engine
