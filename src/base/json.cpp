/*
 * Converts between JSON text and trees of Value. For reading, the library's parser sends events to
 * a ValueBuilder, which keeps a stack of the containers still open: a scalar or a finished
 * container goes into the innermost one, or becomes the root when none is open. For writing,
 * Append walks the tree recursively and adds to a single string. Malformed or too deeply nested
 * text leaves the parser as a FormatError, which TryParseJson turns into an empty optional.
 */
#include "base/json.h"

#include <fmt/format.h>
#include <algorithm>

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace tessaly::base {
namespace {

/// Values are copied, compared and freed recursively, so their depth must be bounded.
constexpr std::size_t kMaxDepth = 200;

/// Builds a `Value` from the parser's events. The lower-case names are the ones that the parser calls.
class ValueBuilder {
 public:
  Value TakeResult() { return std::move(_root); }

  bool null() { return Add({}); }
  bool boolean(bool flag) { return Add(flag); }
  bool number_integer(std::int64_t number) { return Add(number); }
  bool number_unsigned(std::uint64_t number) {
    // The parser reports integers without a minus sign here. One beyond the signed 64-bit range,
    // such as 9223372036854775808, becomes a real and may lose its last digits.
    return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) { return Add(number); }
  bool string(std::string& text) { return Add(std::move(text)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(Value::Map()); }
  bool start_array(std::size_t) { return Open(Value::List()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    // The name waits in its own container until the member's value is complete, so the keys of
    // nested maps cannot overwrite it.
    _open.back().key = std::move(name);
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const std::exception&) {
    throw FormatError(fmt::format("The text is not JSON (near byte {})", position));
  }

 private:
  struct Container {
    Value value;
    std::string key;
    /// Filled only for long maps, where searching for a repeated key would take quadratic time.
    std::unordered_map<std::string, std::size_t> positions;
  };

  static void AddMember(Container& container, Value value) {
    constexpr std::size_t kShortMap = 24;
    Value::Map& members = container.value.AsMap();
    if (members.size() < kShortMap) {
      container.value.Set(container.key, std::move(value));
      return;
    }
    // Catches up on members added since the last call: with 24 present it indexes 0 to 23, and on
    // the next call just number 24. This relies on distinct keys, as the index's size serves as
    // the position to resume from.
    for (std::size_t i = container.positions.size(); i < members.size(); ++i) container.positions[members[i].first] = i;
    if (const auto known = container.positions.find(container.key); known != container.positions.end()) {
      members[known->second].second = std::move(value);
    } else {
      members.emplace_back(std::move(container.key), std::move(value));
    }
  }

  bool Add(Value value) {
    if (_open.empty()) {
      _root = std::move(value);
    } else if (_open.back().value.IsList()) {
      _open.back().value.AsList().push_back(std::move(value));
    } else {
      AddMember(_open.back(), std::move(value));
    }
    return true;
  }

  bool Open(Value container) {
    // Tested before the push, so 200 open containers are accepted and the next one throws.
    if (_open.size() == kMaxDepth) throw FormatError("The JSON text is nested too deeply");
    _open.push_back({std::move(container)});
    return true;
  }

  bool Close() {
    // The value must be moved out before the pop destroys its container, and the pop must come
    // before Add, which then finds the parent on top.
    Value finished = std::move(_open.back().value);
    _open.pop_back();
    return Add(std::move(finished));
  }

  std::vector<Container> _open;
  Value _root;
};

std::string RealToJson(double number) {
  if (!std::isfinite(number)) return "null";
  // A value that came from a float is written as that float was: 0.1, not 0.10000000149011612.
  const auto narrow = static_cast<float>(number);
  // The limit protects large whole numbers: 123456792 is exactly a float, but its shortest float
  // text means 123456790.
  const bool isFloat = narrow == number && std::abs(number) < 0x1p24;
  std::string text = isFloat ? fmt::format("{}", narrow) : fmt::format("{}", number);
  // Keeps a real from reading back as an integer: 3 is written as 3.0.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

void Append(const Value& value, std::string& out) {
  const char* separator = "";
  switch (value.GetKind()) {
    case Value::Kind::Null:
    // A reference is not followed, so its place in the text reads back as null.
    case Value::Kind::Reference:
      out += "null";
      break;
    case Value::Kind::Bool:
      out += value.AsBool() ? "true" : "false";
      break;
    case Value::Kind::Integer:
      out += std::to_string(value.AsInteger());
      break;
    case Value::Kind::Real:
      out += RealToJson(value.AsReal());
      break;
    case Value::Kind::Text:
      out += QuoteJson(value.AsText());
      break;
    case Value::Kind::List:
      out += '[';
      for (const Value& item : value.AsList()) {
        out += std::exchange(separator, ",");
        Append(item, out);
      }
      out += ']';
      break;
    case Value::Kind::Map:
      out += '{';
      for (const auto& [name, member] : value.AsMap()) {
        out += std::exchange(separator, ",") + QuoteJson(name) + ':';
        Append(member, out);
      }
      out += '}';
      break;
  }
}

}  // namespace

Value ParseJson(std::string_view text) {
  ValueBuilder builder;
  nlohmann::json::sax_parse(text, &builder);
  return builder.TakeResult();
}

// The text "null" gives an optional that holds a value; an empty one means that parsing failed.
std::optional<Value> TryParseJson(std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

std::string ToJson(const Value& value) {
  std::string text;
  Append(value, text);
  return text;
}

std::string QuoteJson(std::string_view text) {
  // Nearly every key and name needs no escaping, and setting up the library's writer costs more than the rest.
  const auto isPlain = [](char byte) { return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\'; };
  if (std::all_of(text.begin(), text.end(), isPlain)) return std::string(1, '"').append(text).append(1, '"');
  // Bytes that are not valid UTF-8 become the replacement character, where the default handler
  // would throw. Other non-ASCII text is written unescaped.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tessaly::base
