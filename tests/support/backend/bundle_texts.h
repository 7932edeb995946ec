#pragma once

#include <string_view>

#include "base/bytes.h"

namespace tessaly::test {

/// A bundle whose every localization file (a text entry of a "LocalizationList") gives `key` the text `value`, as a
/// server that writes its own texts would serve it. Every other entry stays as it was.
base::Bytes WithText(base::Bytes bundle, std::string_view key, std::string_view value);
/// The same with every key of every localization file given `value`.
base::Bytes WithEveryText(base::Bytes bundle, std::string_view value);

}  // namespace tessaly::test
