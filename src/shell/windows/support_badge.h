#pragma once

#include <functional>
#include <memory>

#include "base/object.h"

namespace tessaly::platform {
class IZorZendesk;
}

namespace tessaly::shell {

/// Keeps a window's count of unread support messages current for as long as it lives.
class SupportBadge final : public base::Object {
 public:
  explicit SupportBadge(std::function<void(int)> showCount);

  /// Shows the count that the support desk knows.
  void Refresh();
  /// Asks the desk to count again. The answer is shown when it comes.
  void RequestCount();

 private:
  std::shared_ptr<platform::IZorZendesk> _zendesk;
  std::function<void(int)> _showCount;
};

}  // namespace tessaly::shell
