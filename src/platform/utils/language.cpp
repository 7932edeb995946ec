/*
 * Names the fields of a language for reading and writing, and joins them into a short text.
 */
#include "platform/utils/language.h"

#include "base/fields.h"

namespace tessaly::platform {

void Language::Describe(base::Fields& fields) {
  fields.Optional("Code", Code);
  fields.Optional("Country", Country);
  fields.Optional("Variant", Variant);
  fields.Optional("Script", Script);
}

// Leaves out `Variant`. An empty country keeps its separator, so "pt" alone gives "pt_".
std::string Language::ToString() const {
  return Code + '_' + Country + (Script.empty() ? "" : '_' + Script);
}

}  // namespace tessaly::platform
