#pragma once

#include <string>

namespace tessaly::base {
class Fields;
}

namespace tessaly::platform {

/// One of the device's preferred languages. All but `Code` may be empty.
struct Language {
  std::string Code;
  std::string Country;
  std::string Variant;
  std::string Script;

  void Describe(base::Fields& fields);
  /// "pt_BR", or with a script "pt_BR_Latn".
  std::string ToString() const;

  bool operator==(const Language&) const = default;
};

}  // namespace tessaly::platform
