/*
 * Turns YAML text into a Value by listening to the events of yaml-cpp. ParseYaml runs the parser
 * on a ValueBuilder, which keeps unfinished lists and maps on the `_open` stack until their end
 * event. Finished values go through Put, which records an anchor and hands the value to the
 * innermost open container, or makes it the result when none is open.
 */
#include "content/documents/yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>

#include "base/numbers.h"

namespace tessaly::content {
namespace {

using base::Value;

/// Only "true" and "false" are booleans, so that "no" stays a language; "007" and "inf" stay texts.
Value FromPlainScalar(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  // `0` and `0.5` do not count as padded and can still become numbers.
  const bool isPadded = text.size() > 1 && text[0] == '0' && text[1] != '.';
  if (isPadded || text.find_first_not_of("0123456789.-e") != std::string::npos) return text;
  // Integers are tried first, so that a whole number does not become a real.
  if (const auto integer = base::ParseInt64(text)) return *integer;
  if (const auto real = base::ParseDouble(text)) return *real;
  return text;
}

/// Builds values straight from the parser's events, which is several times quicker than going through its nodes.
class ValueBuilder final : public YAML::EventHandler {
 public:
  explicit ValueBuilder(std::uint32_t firstLine) : _firstLine(firstLine) {}

  Value TakeResult() { return std::move(_result); }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Put(At(mark, Value()), anchor); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // A container's anchor is recorded when it closes, so the alias in `&a [*a]` finds nothing
    // yet.
    if (!_anchored.contains(anchor)) At(mark, Value()).Fail("an alias cannot stand inside what it names");
    Put(_anchored[anchor], YAML::NullAnchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    // yaml-cpp gives the tag `?` to plain scalars without a tag of their own, so a quoted "5"
    // stays a text. Keys stay texts as well: `5: x` has the key "5".
    Put(At(mark, tag == "?" && !ExpectsKey() ? FromPlainScalar(text) : Value(text)), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    _open.push_back({At(mark, Value::List()), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    _open.push_back({At(mark, Value::Map()), anchor});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

 private:
  struct Container {
    Value value;
    YAML::anchor_t anchor;
    // Set while a map has read a key but not yet its value; a list leaves it empty.
    std::optional<Value> key;
  };

  Value At(const YAML::Mark& mark, Value value) const {
    value.SetOrigin(_firstLine + mark.line);
    return value;
  }

  bool ExpectsKey() const { return !_open.empty() && _open.back().value.IsMap() && !_open.back().key; }

  void Close() {
    Container closed = std::move(_open.back());
    // Popped before Put, which hands the value to whichever container is then the last.
    _open.pop_back();
    Put(std::move(closed.value), closed.anchor);
  }

  void Put(Value value, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) _anchored[anchor] = value;
    if (_open.empty()) {
      _result = std::move(value);
      return;
    }
    Container& parent = _open.back();
    if (parent.value.IsList()) {
      parent.value.AsList().push_back(std::move(value));
    } else if (!parent.key) {
      // Checked as the key arrives, so that the error points at the second of the two.
      if (parent.value.Find(value.AsText())) value.Fail("'" + value.AsText() + "' is given twice");
      parent.key = std::move(value);
    } else {
      // A block begins on the line below its key, but an error in the member as a whole is sought at the key.
      value.SetOrigin(parent.key->Origin());
      parent.value.AsMap().emplace_back(parent.key->AsText(), std::move(value));
      parent.key.reset();
    }
  }

  std::uint32_t _firstLine;
  std::vector<Container> _open;
  std::map<YAML::anchor_t, Value> _anchored;
  Value _result;
};

}  // namespace

Value ParseYaml(const std::string& text, std::uint32_t firstLine) {
  std::istringstream stream(text);
  ValueBuilder builder(firstLine);
  try {
    // Reads the first document. Empty text has none, so the result stays the default value, the
    // same that OnNull makes.
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    // An error without a position has line -1, which is reported at the first line.
    throw base::ValueError(error.msg, firstLine + std::max(error.mark.line, 0));
  }
  return builder.TakeResult();
}

}  // namespace tessaly::content
