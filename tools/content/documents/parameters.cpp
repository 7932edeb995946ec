#include "content/documents/parameters.h"

#include <fmt/format.h>

#include <cmath>

#include "content/documents/expression.h"

namespace tessaly::content {
namespace {

using base::Value;

/// The length of the bracketed start of `text`.
std::size_t BracketedLength(std::string_view text) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    depth += (text[i] == '(') - (text[i] == ')');
    if (depth == 0) return i + 1;
  }
  throw base::FormatError("'$(' is never closed");
}

/// Takes the placeholder at the start of `text`.
Value TakePlaceholder(std::string_view& text, const Value& parameters) {
  text.remove_prefix(1);
  const std::size_t length = text.starts_with('$')   ? 1
                             : text.starts_with('(') ? BracketedLength(text)
                                                     : NameLength(text);
  const std::string_view placeholder = text.substr(0, length);
  text.remove_prefix(length);
  if (placeholder.empty() || placeholder == "$") return "$";
  if (!placeholder.starts_with('(')) return Parameter(parameters, placeholder);

  // Brackets also part a name from the letters after it.
  if (const Value* named = parameters.Find(placeholder.substr(1, length - 2))) return *named;
  // Rounded, so that the last digits of a sine do not vary between machines.
  return std::round(Evaluate(placeholder, parameters) * 1e4) / 1e4 + 0.0;
}

std::string ToText(const Value& value) {
  if (value.IsNumber()) return fmt::format("{}", value.AsReal());
  return value.IsNull() ? "" : value.AsText();
}

Value SubstituteInText(const Value& text, const Value& parameters) {
  try {
    std::string_view rest = text.AsText();
    if (rest.starts_with('$')) {
      Value whole = TakePlaceholder(rest, parameters);
      if (rest.empty()) return whole;
    }
    return Substitute(text.AsText(), parameters);
  } catch (const base::Error& error) {
    text.Fail(error.what());
  }
}

/// Whether the value is still wanted.
bool SubstituteAndKeep(Value& value, const Value& parameters) {
  const bool wasText = value.IsText();
  SubstituteIn(value, parameters);
  return !(wasText && value.IsNull());
}

}  // namespace

std::string Substitute(std::string_view text, const Value& parameters) {
  std::string result;
  for (std::size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$')) {
    result += text.substr(0, at);
    text.remove_prefix(at);
    result += ToText(TakePlaceholder(text, parameters));
  }
  return result.append(text);
}

void SubstituteIn(Value& tree, const Value& parameters) {
  if (tree.IsList()) {
    Value::List& items = tree.AsList();
    for (auto at = items.begin(); at != items.end();)
      at = SubstituteAndKeep(*at, parameters) ? at + 1 : items.erase(at);
  } else if (tree.IsMap()) {
    Value::Map& members = tree.AsMap();
    for (auto at = members.begin(); at != members.end();) {
      at = SubstituteAndKeep(at->second, parameters) ? at + 1 : members.erase(at);
    }
  } else if (tree.IsText() && tree.AsText().find('$') != std::string::npos) {
    // A value handed in whole keeps its own origin, so that a misspelt argument is reported where it was written.
    const std::uint32_t origin = tree.Origin();
    tree = SubstituteInText(tree, parameters);
    if (tree.Origin() == 0) tree.SetOrigin(origin);
  }
}

}  // namespace tessaly::content
