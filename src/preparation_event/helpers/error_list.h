#pragma once

#include <string>
#include <string_view>

#include "base/format.h"

namespace tessaly::preparation_event {

/// The codes that a check collects. Each is kept with a "," after it; the check is valid exactly when none was added,
/// and its error is the text without the last ",".
class ErrorList {
 public:
  void Add(std::string_view code) {
    _text += code;
    _text += ',';
  }
  /// Fills "{0}" and "{1}" of `code`.
  template <class... Args>
  void Add(std::string_view code, const Args&... args) {
    Add(std::string_view(base::Format(code, args...)));
  }

  bool IsEmpty() const { return _text.empty(); }
  /// True when nothing was added; `error` is the joined codes otherwise, and empty when valid.
  bool Finish(std::string& error) const {
    error = _text.empty() ? std::string() : _text.substr(0, _text.size() - 1);
    return _text.empty();
  }

 private:
  std::string _text;
};

}  // namespace tessaly::preparation_event
