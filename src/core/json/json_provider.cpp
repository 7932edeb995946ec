/*
 * Turns JSON text into values and back under two policies: one provider takes any JSON value, the
 * other insists on an object at the top.
 */
#include "core/json/json_provider.h"

#include "base/json.h"
#include "base/strings.h"

namespace tessaly::core {

std::string DotNetJsonProvider::Write(const base::Value& value) const {
  return base::ToJson(value);
}

base::Value DotNetJsonProvider::Read(std::string_view text) const {
  // A text of nothing but whitespace counts as no value and never reaches the parser.
  return base::IsBlank(text) ? base::Value() : base::ParseJson(text);
}

base::Value EngineJsonProvider::ReadObject(std::string_view text) {
  base::Value value = base::ParseJson(text);
  if (!value.IsMap()) throw base::FormatError("The JSON text is not an object");
  return value;
}

std::string EngineJsonProvider::Write(const base::Value& value) const {
  if (value.IsNull()) return {};
  // Anything else could not be read back.
  if (!value.IsMap()) throw base::ArgumentError("Only an object can be written as simple JSON");
  return base::ToJson(value);
}

base::Value EngineJsonProvider::Read(std::string_view text) const {
  // Only a zero-length text gives null here; spaces alone still go to the parser.
  return text.empty() ? base::Value() : ReadObject(text);
}

}  // namespace tessaly::core
